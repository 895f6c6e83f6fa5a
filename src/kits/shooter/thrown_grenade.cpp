/*
 * Waits out the fuse in a routine begun at start, then sets off the first explosive on the same
 * object.
 */
#include "kits/shooter/thrown_grenade.hpp"

#include "kits/shooter/explosive_target.hpp"

namespace salvo {

void ThrownGrenade::start() {
    startRoutine(fuse());
}

Routine ThrownGrenade::fuse() {
    co_await WaitSeconds{fuseTime};
    fuseDone = true;
    for (auto& c : object().components())
        if (auto* e = dynamic_cast<ExplosiveTarget*>(c.get())) {
            // With 40 points left this deals 41.
            e->takeExplosiveDamage(e->remainingHitPoints() + 1.0f);
            break;
        }
}

}  // namespace salvo
