/*
 * Heals a hurt player who enters the trigger, unless the sights report a reload. The trigger check
 * passes the entering object to PickUpItem, which chooses between healing and the full sound. A
 * timed removal runs DestroyHealth, which ends the item without healing anyone.
 */
#include "game/player/health_pickup.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "game/player/pickup_steps.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/sights.hpp"

namespace salvo {

void HealthPickup::wake() {
    engine().subsystem<Registry<Component, TimedPickup>>().add(*this);
}

void HealthPickup::start() {
    myTransform = &transform();
    FPSPlayerComponent = findPlayerController(*this);
}

void HealthPickup::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("PlayerNew")) return;
    // The player's sights sit on the weapon object of the camera rig.
    Sights* sights = other.object().getComponent<Sights>();
    if (!sights) sights = Sights::forPlayer(engine());
    // An entry during a reload is dropped, not remembered: the player has to enter again.
    if (sights && sights->reloading) return;
    PickUpItem(other.object());
}

void HealthPickup::PickUpItem(SceneObject& user) {
    if (object().isDestroyPending()) return;  // already taken
    PlayerController* pc = user.getComponent<PlayerController>();
    if (!pc) return;  // not the player's body: nothing to heal
    FPSPlayerComponent = pc;
    if (pc->hitPoints < pc->maximumHitPoints) {
        // The whole healthToAdd is passed even when less is missing: at 90 of 100 it is still 25.
        pc->HealPlayer(healthToAdd, false);
        playPickupSound(pickupSound, transform().position());
        if (removeOnUse) {
            // Has to come before the destroy, which would take the pooled children along with the
            // item.
            FreePooledObjects();
            engine().destroy(object());
        }
    } else {
        playPickupSound(fullSound, transform().position());
    }
}

void HealthPickup::FreePooledObjects() {
    freePooledAttachments(object());
}

void HealthPickup::frameStep() {
    pickupFrame(*this, FPSPlayerComponent.get());
}

Routine HealthPickup::DestroyHealth(float waitTime) {
    startTime = static_cast<float>(engine().time().time());
    while (engine().time().time() - startTime < waitTime) co_await NextFrame{};
    FreePooledObjects();
    engine().destroy(object());
}

}  // namespace salvo
