/*
 * Hands the current mission a grenade when an object tagged PlayerNew enters the trigger, then
 * plays the sound and destroys the item. Waking adds the pickup to the registry of timed pickups;
 * startTimedRemoval runs DestroyWeapon, which removes it without a grenade or a sound.
 */
#include "game/player/grenade_pickup.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "game/player/pickup_steps.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_controller.hpp"

namespace salvo {

void GrenadePickup::wake() {
    engine().subsystem<Registry<Component, TimedPickup>>().add(*this);
}

void GrenadePickup::start() {
    FPSPlayerComponent = findPlayerController(*this);
    myTransform = &transform();
}

void GrenadePickup::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("PlayerNew")) PickUpItem();
}

void GrenadePickup::PickUpItem() {
    // Taken once: a second entry in the frame it goes changes nothing.
    if (object().isDestroyPending()) return;
    if (MissionLink* m = MissionLink::current()) m->GrenadePicked();
    RemovePickup();
}

void GrenadePickup::RemovePickup() {
    playPickupSound(pickupSound, transform().position());
    // With removeOnUse off the item stays, so a new entry hands over another grenade.
    if (removeOnUse) engine().destroy(object());
}

void GrenadePickup::frameStep() {
    pickupFrame(*this, FPSPlayerComponent.get());
}

Routine GrenadePickup::DestroyWeapon(float waitTime) {
    // Started at time 10 with a wait of 5, it goes in the first frame at 15 or later.
    startTime = static_cast<float>(engine().time().time());
    while (engine().time().time() - startTime < waitTime) co_await NextFrame{};
    engine().destroy(object());
}

}  // namespace salvo
