#include "kits/shooter/player_rig.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/engine.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/footsteps.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_walker.hpp"
#include "kits/shooter/sights.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

const std::vector<GunSpec>& defaultGuns() {
    // Store order. Gun 0 is the sidearm: no zoom.
    static const std::vector<GunSpec> guns = {
        {"Pistol", 22, 0.30f, 120, 12, 1.2f, 1.0f, false},  {"M4", 28, 0.11f, 200, 30, 1.6f, 0.5f, true},
        {"AK47", 31, 0.12f, 200, 30, 1.7f, 0.5f, true},     {"MP5", 24, 0.08f, 150, 32, 1.4f, 0.6f, true},
        {"UMP", 26, 0.09f, 160, 30, 1.5f, 0.6f, true},      {"SCAR", 34, 0.12f, 220, 30, 1.7f, 0.5f, true},
        {"G36", 32, 0.11f, 220, 30, 1.6f, 0.5f, true},      {"FAMAS", 30, 0.08f, 200, 25, 1.6f, 0.5f, true},
        {"AUG", 33, 0.10f, 230, 30, 1.7f, 0.45f, true},     {"M16", 35, 0.13f, 240, 30, 1.7f, 0.45f, true},
        {"P90", 25, 0.07f, 160, 50, 1.8f, 0.6f, true},      {"Vector", 24, 0.06f, 140, 33, 1.5f, 0.6f, true},
        {"M249", 30, 0.09f, 220, 100, 3.0f, 0.5f, true},    {"RPK", 33, 0.10f, 220, 75, 2.8f, 0.5f, true},
        {"Dragunov", 70, 0.45f, 300, 10, 2.2f, 0.3f, true}, {"M14", 48, 0.25f, 280, 20, 2.0f, 0.35f, true},
        {"HK416", 36, 0.10f, 240, 30, 1.6f, 0.45f, true},   {"Tavor", 34, 0.09f, 220, 30, 1.6f, 0.5f, true},
        {"MK17", 42, 0.14f, 260, 20, 1.8f, 0.4f, true},     {"Barrett", 120, 0.9f, 400, 5, 3.0f, 0.25f, true},
        {"Minigun", 32, 0.05f, 200, 200, 4.0f, 0.6f, true},
    };
    return guns;
}

PlayerRigParts buildPlayerRig(Engine& engine, const std::vector<GunSpec>& guns, Template grenade,
                              SceneObject* parent) {
    PlayerRigParts parts;
    SceneObject& root = engine.createObject("PlayerRig", parent);
    parts.root = &root;

    SceneObject& player = engine.createObject("Player", &root);
    player.setTag("PlayerNew");
    player.setLayer(kPlayerLayer);
    auto* capsule = player.addComponent<CapsuleCollider>();
    capsule->setRadius(0.4f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    player.addComponent<CharacterMover>();
    auto* controller = player.addComponent<PlayerController>();
    auto* walker = player.addComponent<PlayerWalker>();
    parts.player = &player;

    // The pivot turns with the look control; the camera sits on it.
    SceneObject& pivot = engine.createObject("CameraPivot", &root);
    pivot.transform().setLocalPosition({0, walker->eyeHeight, 0});
    SceneObject& cam = engine.createObject("MainCamera", &pivot);
    cam.setTag("MainCamera");
    cam.addComponent<Camera>()->setFieldOfView(60.0f);
    cam.addComponent<AudioListener>();
    auto* rig = cam.addComponent<CameraRig>();
    walker->cameraObj = &pivot;
    parts.camera = &cam;
    parts.cameraPivot = &pivot;

    SceneObject& weapons = engine.createObject("Weapons", &cam);
    auto* inventory = weapons.addComponent<WeaponInventory>();
    inventory->grenadeTemplate = std::move(grenade);
    weapons.addComponent<Sights>();
    weapons.addComponent<WeaponEffects>();
    weapons.addComponent<Footsteps>();
    for (const GunSpec& g : guns) {
        SceneObject& gun = engine.createObject(g.name, &weapons);
        auto* w = gun.addComponent<WeaponBehaviour>();
        w->damage = g.damage;
        w->fireRate = g.fireRate;
        w->range = g.range;
        w->bulletsPerClip = g.magazine;
        w->bulletsLeft = g.magazine;
        w->reloadTime = g.reloadTime;
        w->zoomSensitivity = g.zoomSensitivity;
        w->canZoom = g.canZoom;
        gun.setActive(false);
        inventory->weapons.emplace_back(w);
    }
    rig->playerObj = &player;
    rig->weaponObj = &weapons;
    parts.weapons = &weapons;

    SceneObject& fadeObj = engine.createObject("LevelFade", &root);
    fadeObj.addComponent<Canvas>()->sortingOrder = 100;
    auto* fader = fadeObj.addComponent<LevelFader>();
    SceneObject& overlay = engine.createObject("FadeOverlay", &fadeObj);
    overlay.addComponent<RectTransform>();
    auto* img = overlay.addComponent<Image>();
    img->color = Color::black().withAlpha(0.0f);
    img->raycastTarget = false;
    overlay.setActive(false);
    fader->overlay = img;
    controller->levelLoadFadeObj = &fadeObj;
    parts.fader = &fadeObj;

    SceneObject& low = engine.createObject("LowHealthOverlay", &root);
    low.setActive(false);
    controller->lowHealthOverlay = &low;
    parts.lowHealth = &low;
    return parts;
}

}  // namespace salvo
