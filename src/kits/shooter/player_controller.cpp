#include "kits/shooter/player_controller.hpp"

#include <algorithm>

namespace salvo {

void PlayerController::ApplyDamage(float damage, Transform* /*attacker*/, bool /*isMeleeAttack*/) {
    if (dead || damage <= 0) return;
    hitPoints -= damage;
    if (hitPoints <= 0) dead = true;
}

void PlayerController::HealPlayer(float healAmt, bool /*isHungryThirsty*/) {
    if (dead) return;
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
}

}  // namespace salvo
