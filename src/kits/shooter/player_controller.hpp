#pragma once
// The player controller: the player's hit points, damage, healing and death.
#include "engine/component.hpp"

namespace salvo {

class PlayerController : public Component {
  public:
    static constexpr float kDefaultMaximumHitPoints = 100.0f;

    float hitPoints = kDefaultMaximumHitPoints;
    float maximumHitPoints = kDefaultMaximumHitPoints;
    // Set while the level restarts; the input component freezes its fields meanwhile.
    bool restarting = false;
    bool dead = false;

    void ApplyDamage(float damage, Transform* attacker = nullptr, bool isMeleeAttack = false);
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
};

}  // namespace salvo
