#include "game/enemies/combat_trigger.hpp"

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/shooting_range.hpp"

namespace salvo {

Collider* CombatTrigger::ownCollider() const {
    return getComponent<Collider>();
}

void CombatTrigger::start() {
    // A trigger set up without its soldier is a layout fault; one whose soldier died and was
    // removed later simply has nobody left to wake.
    if (!AI) logWarning("combat trigger '" + object().name() + "' has no soldier to wake");
    shootingRange = getComponentInParent<ShootingRange>();
    if (!shootingRange)
        logWarning("combat trigger '" + object().name() +
                   "' has no shooting range among its parents; it wakes its soldier but cannot tell it the "
                   "player is in range");
}

void CombatTrigger::onTriggerStay(Collider& other) {
    if (Once || !other.object().compareTag(kPlayerTag)) return;
    if (EnemyArtificialIntelligence* ai = AI.get()) {
        ai->CombatMode();
        ai->CurrentCombatTrigger = this;
    }
    Once = true;
    for (const Ref<CombatTrigger>& r : CombatTriggers) {
        CombatTrigger* t = r.get();
        if (!t) continue;
        t->Once = true;
        if (t == this) continue;
        if (Collider* c = t->ownCollider()) c->setEnabled(false);
    }
    if (ShootingRange* range = shootingRange.get()) range->InShootingRange = true;
}

void CombatTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(kPlayerTag)) return;
    // Switched off with the player inside: the player did not walk out.
    Collider* own = ownCollider();
    if (!own || !own->enabled()) return;
    if (ShootingRange* range = shootingRange.get(); range && range->InShootingRange)
        range->InShootingRange = false;
    ReactivateTriggers();
}

void CombatTrigger::ReactivateTriggers() {
    // Cleared apart from the loop, since the list need not contain this trigger itself.
    Once = false;
    for (const Ref<CombatTrigger>& r : CombatTriggers) {
        CombatTrigger* t = r.get();
        if (!t) continue;
        t->Once = false;
        if (Collider* c = t->ownCollider()) c->setEnabled(true);
    }
}

}  // namespace salvo
