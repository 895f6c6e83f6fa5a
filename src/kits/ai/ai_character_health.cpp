#include "kits/ai/ai_character_health.hpp"

#include <algorithm>

namespace salvo {

void AICharacterHealth::ChangeHealth(int delta) {
    if (delta < 0) {
        applyDamage(static_cast<float>(-delta));
    } else if (delta > 0 && !dead_) {
        health = std::min(maximum, health + static_cast<float>(delta));
    }
}

void AICharacterHealth::applyDamage(float amount, Transform* attacker) {
    if (dead_ || !(amount > 0)) return;
    health -= amount;
    // Marked dead before the listeners run, so a hit they cause in turn changes nothing.
    if (health <= 0) dead_ = true;
    onHurt.invoke(amount, attacker);
    if (dead_) onDeath.invoke();
}

}  // namespace salvo
