#pragma once
// A body part of an AI character that the player's weapon can hit. Hands the hit, times its
// multiplier, to the character health; takes no hits once the character is dead (so a corpse's head
// yields no headshot). The head receiver carries the authored head flag of the headshot rule.
#include "engine/component.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"

namespace salvo {

class DamageReceiver : public Component, public WeaponHitReceiver {
  public:
    bool head = false;
    float damageMultiplier = 1.0f;
    // Authored; the nearest character health up the hierarchy when left unset.
    Ref<AICharacterHealth> characterHealth;
    int hitsTaken = 0;

    bool acceptsWeaponHits() const override;
    void receiveWeaponHit(const WeaponHit& hit) override;
    bool headFlag() const override { return head; }
    void clearHeadFlag() override { head = false; }
    const Component* damageOwner() const override { return characterHealth.get(); }

    void wake() override;
};

}  // namespace salvo
