#include "kits/ai/damage_receiver.hpp"

namespace salvo {

void DamageReceiver::wake() {
    if (!characterHealth) characterHealth = getComponentInParent<CharacterHealth>();
}

bool DamageReceiver::acceptsWeaponHits() const {
    CharacterHealth* h = characterHealth.get();
    return h && !h->isDead() && isActiveAndEnabled();
}

void DamageReceiver::receiveWeaponHit(const WeaponHit& hit) {
    if (!acceptsWeaponHits()) return;
    ++hitsTaken;
    characterHealth->applyDamage(hit.damage * damageMultiplier, hit.attacker);
}

}  // namespace salvo
