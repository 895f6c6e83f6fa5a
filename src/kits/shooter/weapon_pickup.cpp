/*
 * Hands its gun to the player on a trigger entry: the tag is checked, the inventory is reached
 * through the main camera's rig, and the pickup is destroyed only after selectWeapon accepts the
 * number. Each refusal returns early and leaves the gun lying there.
 */
#include "kits/shooter/weapon_pickup.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

void WeaponPickup::wake() {
    engine().subsystem<Registry<Component, TimedPickup>>().add(*this);
}

void WeaponPickup::frameStep() {
    MissionLink* m = MissionLink::current();
    if (m && m->missionCompleted()) engine().destroy(object());
}

void WeaponPickup::onTriggerEnter(Collider& other) {
    // An object already waiting to be destroyed is skipped, so a used pickup cannot give its gun
    // twice.
    if (!other.object().compareTag("PlayerNew") || object().isDestroyPending()) return;
    CameraRig* rig = CameraRig::onMainCamera(engine());
    SceneObject* weapons = rig ? rig->weaponObj.get() : nullptr;
    WeaponInventory* inventory = weapons ? weapons->getComponent<WeaponInventory>() : nullptr;
    if (!inventory) return;
    WeaponBehaviour* busy = inventory->current();
    if (busy && (busy->reloading || busy->pulling)) return;  // taken on the next entry
    if (!inventory->selectWeapon(weaponNumber)) return;      // a gun the player cannot carry
    // current() now returns the gun just selected, so this fills the new one.
    if (WeaponBehaviour* w = inventory->current()) w->bulletsLeft = w->bulletsPerClip;
    if (removeOnUse) engine().destroy(object());
}

void WeaponPickup::DestroyWeapon(float waitTime) {
    startRoutine(destroyAfter(waitTime));
}

Routine WeaponPickup::destroyAfter(float waitTime) {
    co_await WaitSeconds{waitTime};
    engine().destroy(object());
}

}  // namespace salvo
