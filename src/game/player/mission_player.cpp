/*
 * Assembles the mission's player in one pass. The shooter kit's rig is built first, since its
 * body, camera pivot, weapons object and camera are what the game's components are attached to.
 * The parts are then wired to each other by pointer, and the guns, aim assist and automatic fire
 * get the same mask, so they agree on what can be hit.
 */
#include "game/player/mission_player.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/cam_and_weap_anims.hpp"
#include "game/player/input_control.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "game/player/weapon_camera_animation.hpp"
#include "game/player/weapon_custom_script.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

MissionPlayer buildMissionPlayer(Engine& e, const std::vector<GunSpec>& guns, Template grenade) {
    MissionPlayer p;
    // The grenade template is moved into the rig and must not be used after this line.
    p.rig = buildPlayerRig(e, guns, std::move(grenade));
    p.input = p.rig.player->addComponent<InputControl>();
    p.look = p.rig.cameraPivot->addComponent<SmoothMouseLook>();
    for (Ref<WeaponBehaviour> w : p.rig.weapons->getComponent<WeaponInventory>()->weapons)
        if (w) w->hitMask = kPlayerShotMask;
    p.aim = p.rig.camera->addComponent<AutoAimAssist>();
    p.aim->mainCamera = p.rig.camera;
    p.aim->smoothMouseLook = p.look;
    p.aim->layerMask = kPlayerShotMask;
    // Automatic fire lives on an object of its own, so it is handed the camera to cast its rays
    // from.
    p.fire = e.createObject("AutoFire").addComponent<AutoFire>();
    p.fire->rayCastPos = p.rig.camera;
    p.fire->enemyMask = kPlayerShotMask;

    // Drawn over the view, so the held gun never sinks into walls.
    SceneObject& weaponCam = e.createObject("WeaponCamera", p.rig.camera);
    auto* cam = weaponCam.addComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kWeaponCameraSize;
    cam->depth = 0.5f;
    p.weaponView = weaponCam.addComponent<WeaponCameraAnimation>();
    p.weaponView->weaponCamera = cam;
    weaponCam.addComponent<CamAndWeapAnims>();
    auto* poses = p.rig.weapons->addComponent<WeaponCustomScript>();
    // Adds one setting per gun, in the order of guns, each starting at the resting camera size.
    for (const GunSpec& g : guns) {
        weaponCameraSetting s;
        s.gunType = g.name;
        s.orthoCamSize = kWeaponCameraSize;
        poses->weaponCameraSettings.push_back(s);
    }
    return p;
}

}  // namespace salvo
