/*
 * Assembles the player as one object tree and returns pointers to its main parts. The body and the
 * camera pivot are siblings under the root, the weapons hang below the camera, and the fade and
 * low-health overlays sit beside them. Components are created first and linked once both ends
 * exist: the walker gets the pivot, the camera rig gets the player and the weapons, and the
 * controller gets the overlays.
 */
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
    // The pivot is not a child of the player, so it does not inherit the body's movement or
    // rotation; the walker is handed the pivot below for that link.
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
        // Starts with a full magazine.
        w->bulletsLeft = g.magazine;
        w->reloadTime = g.reloadTime;
        w->zoomSensitivity = g.zoomSensitivity;
        w->canZoom = g.canZoom;
        w->zoomFov = g.zoomFov;
        w->spreadDegrees = g.spreadDegrees;
        gun.setActive(false);
        // Appended in the order of `guns`, which keeps gun N as weapon N. All guns start inactive,
        // so none is in hand until one is selected.
        inventory->weapons.emplace_back(w);
    }
    rig->playerObj = &player;
    rig->weaponObj = &weapons;
    parts.weapons = &weapons;

    SceneObject& fadeObj = engine.createObject("LevelFade", &root);
    fadeObj.addComponent<Canvas>()->sortingOrder = 100;
    auto* fader = fadeObj.addComponent<LevelFader>();
    SceneObject& overlay = engine.createObject("FadeOverlay", &fadeObj);
    auto* cover = overlay.addComponent<RectTransform>();  // the whole screen
    // Anchors at opposite corners with a zero size delta stretch the image over its parent at
    // whatever resolution.
    cover->anchorMin = {0, 0};
    cover->anchorMax = {1, 1};
    cover->sizeDelta = {0, 0};
    auto* img = overlay.addComponent<Image>();
    img->color = Color::black().withAlpha(0.0f);
    // Keeps the cover from catching pointer input meant for the widgets beneath it.
    img->raycastTarget = false;
    // Only the overlay is hidden; the fader sits on the parent object, which stays active and can
    // start a fade.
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
