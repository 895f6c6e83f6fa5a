#pragma once
// The health of an AI character. Health at or below 0 kills, once; a dead character takes no further
// change. The other parts of the enemy (motor, ragdoll, behaviour) listen to its two events.
#include "engine/component.hpp"
#include "engine/notification.hpp"

namespace salvo {

class Transform;

class AICharacterHealth : public Component {
  public:
    float health = 100;
    float maximum = 100;

    // Raised on every loss of health while alive (the killing one included): the amount lost and
    // the attacker when known (valid during the call only).
    SceneEvent<float, Transform*> onHurt;
    // Raised once, when health first falls to 0 or below.
    SceneEvent<> onDeath;

    bool isDead() const { return dead_; }
    // Negative hurts, positive heals up to `maximum`.
    void ChangeHealth(int delta);
    // The damage entry of the damage receivers: fractional amounts and the attacker.
    void applyDamage(float amount, Transform* attacker = nullptr);

  private:
    bool dead_ = false;
};

}  // namespace salvo
