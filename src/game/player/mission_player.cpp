#include "game/player/mission_player.hpp"

#include "engine/engine.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/input_control.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

MissionPlayer buildMissionPlayer(Engine& e, const std::vector<GunSpec>& guns, Template grenade) {
    MissionPlayer p;
    p.rig = buildPlayerRig(e, guns, std::move(grenade));
    p.input = p.rig.player->addComponent<InputControl>();
    p.look = p.rig.cameraPivot->addComponent<SmoothMouseLook>();
    for (Ref<WeaponBehaviour> w : p.rig.weapons->getComponent<WeaponInventory>()->weapons)
        if (w) w->hitMask = kPlayerShotMask;
    p.aim = p.rig.camera->addComponent<AutoAimAssist>();
    p.aim->mainCamera = p.rig.camera;
    p.aim->smoothMouseLook = p.look;
    p.aim->layerMask = kPlayerShotMask;
    p.fire = e.createObject("AutoFire").addComponent<AutoFire>();
    p.fire->rayCastPos = p.rig.camera;
    p.fire->enemyMask = kPlayerShotMask;
    return p;
}

}  // namespace salvo
