/*
 * Passes weapon hits on a body part to its character health, scaled by the part's multiplier; a
 * part with no live health refuses hits.
 */
#include "kits/ai/damage_receiver.hpp"

#include "engine/log.hpp"

namespace salvo {

void DamageReceiver::wake() {
    if (!characterHealth) characterHealth = getComponentInParent<AICharacterHealth>();
    if (!characterHealth)
        logWarning("DamageReceiver on '" + object().name() +
                   "' has no character health: hits on it do nothing");
}

bool DamageReceiver::acceptsWeaponHits() const {
    AICharacterHealth* h = characterHealth.get();
    return h && !h->isDead() && isActiveAndEnabled();
}

void DamageReceiver::receiveWeaponHit(const WeaponHit& hit) {
    // Repeats the check, so a caller that skips it never reaches a null health.
    if (!acceptsWeaponHits()) return;
    ++hitsTaken;
    characterHealth->applyDamage(hit.damage * damageMultiplier, hit.attacker);
}

}  // namespace salvo
