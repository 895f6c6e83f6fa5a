/*
 * Keeps one gun of the player's list switched on at a time and runs the grenade throw. start picks
 * the opening gun; later switches here go through selectWeapon, which keeps currentWeapon and the
 * active object in step. frameStep turns the frame's input into a switch or a throw, and the throw
 * continues as a routine that spans several frames.
 */
#include "kits/shooter/weapon_inventory.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_input.hpp"
#include "kits/shooter/weapon_behaviour.hpp"

namespace salvo {

bool WeaponInventory::owned(Engine& engine, int index) {
    return engine.prefs().getInt(kGunKeyPrefix + std::to_string(index)) == 1;
}

void WeaponInventory::start() {
    int selected = engine().prefs().getInt(kSelectedGunKey);
    int first = -1;
    if (selected >= 0 && selected < static_cast<int>(weapons.size()) && weapons[selected] &&
        owned(engine(), selected)) {
        first = selected;
    } else {
        // The stored choice is out of range, empty or not owned, so the lowest owned gun in store
        // order is taken.
        for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
            if (weapons[i] && owned(engine(), i)) {
                first = i;
                break;
            }
    }
    // With no owned gun at all, the first filled slot is used, so the player still starts armed.
    if (first < 0) {
        for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
            if (weapons[i]) {
                first = i;
                break;
            }
    }
    if (first < 0) {
        logWarning("weapon inventory on '" + object().name() +
                   "' has no weapons; give it its guns in store order");
        return;
    }
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
        if (WeaponBehaviour* w = weapons[i].get()) w->object().setActive(i == first);
    currentWeapon = first;
    std::string event = "SelectedGun" + weapons[first]->object().name() + std::to_string(selected);
    if (logEvent) logEvent(event);
}

WeaponBehaviour* WeaponInventory::current() const {
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[currentWeapon].get();
}

bool WeaponInventory::selectWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[index]) return false;
    // Choosing the gun already in hand succeeds without a new draw; WeaponPickup relies on this to
    // refill it.
    if (index == currentWeapon) return true;
    if (WeaponBehaviour* old = current()) old->object().setActive(false);
    currentWeapon = index;
    WeaponBehaviour* w = weapons[index].get();
    w->object().setActive(true);
    w->cancelWeaponPull(true);  // the draw: zoom off and the reload indicator while it lasts
    return true;
}

void WeaponInventory::selectNextWeapon() {
    int n = static_cast<int>(weapons.size());
    // Tries each other slot once, wrapping at the end: with 4 guns and gun 2 in hand the order is
    // 3, 0, 1. If none is owned, nothing changes.
    for (int step = 1; step < n; ++step) {
        int i = (currentWeapon + step) % n;
        if (weapons[i] && owned(engine(), i)) {
            selectWeapon(i);
            return;
        }
    }
}

void WeaponInventory::frameStep() {
    PlayerInputRecord* input = PlayerInputRecord::current();
    if (!input) return;
    WeaponBehaviour* w = current();
    // A reload or a draw blocks switching but not the grenade below.
    bool busy = w && (w->reloading || w->pulling);
    if (input->selectNextPress && !busy) selectNextWeapon();
    if (input->grenadeHold && !throwing) {
        MissionLink* m = MissionLink::current();
        if (m && m->grenadesLeft() <= 0) return;
        startRoutine(throwRoutine());
    }
}

Routine WeaponInventory::throwRoutine() {
    // Stops frameStep from starting a second throw while the button stays held.
    throwing = true;
    if (MissionLink* m = MissionLink::current()) m->GrenadButtonPressed();
    ++grenadesThrown;
    // The grenade appears halfway: at 0.3 s of a 0.6 s throw.
    co_await WaitSeconds{throwTime * 0.5f};
    CameraRig* rig = CameraRig::onMainCamera(engine());
    if (rig && grenadeTemplate) {
        Transform& cam = rig->object().transform();
        Vec3 pos = cam.position() + cam.forward() * 0.8f;
        if (SceneObject* g = engine().instantiate(grenadeTemplate, pos, cam.rotation())) {
            // With a level view and a force of 14, the push is 14 forward and 3.5 up.
            if (RigidBody* rb = g->getComponent<RigidBody>())
                rb->addForce((cam.forward() + Vec3::up() * 0.25f) * grenadeThrowForce,
                             ForceMode::VelocityChange);
        }
    }
    co_await WaitSeconds{throwTime * 0.5f};
    throwing = false;
}

}  // namespace salvo
