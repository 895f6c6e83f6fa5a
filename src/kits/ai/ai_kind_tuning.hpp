#pragma once
// The tuning of one kind of spawned enemy, as plain data. Mission content names kinds; scene builders
// fill this from the content's enemy kinds and hand it to makeEnemyTemplate. Units: metres, metres per
// second, degrees, seconds, hit points.
#include <string>

namespace salvo {

// Falls linearly from `nearChance` at `nearRange` to `farChance` at `attackRange`; 0 beyond it.
inline float fallingHitChance(float nearChance, float farChance, float nearRange, float attackRange,
                              float distance) {
    if (distance > attackRange) return 0;
    if (distance <= nearRange || attackRange <= nearRange) return nearChance;
    float t = (distance - nearRange) / (attackRange - nearRange);
    return nearChance + (farChance - nearChance) * t;
}

struct AIKindTuning {
    std::string name = "Soldier";
    float health = 100;
    float walkSpeed = 1.5f;
    float runSpeed = 3.5f;
    float sightRange = 30;
    float fieldOfView = 110;  // the whole cone, not the half angle
    float attackRange = 30;   // no shots beyond it
    float fireRate = 2;       // shots per second
    float damage = 7;         // per hit on the player
    float nearRange = 5;      // hitChanceNear holds up to here
    float hitChanceNear = 0.4f;
    float hitChanceFar = 0.1f;  // at attackRange
    float reactionTime = 1;     // from first noticing the player to the first shot
    std::string gunItem = "Pickup_AK47";

    float hitChance(float distance) const {
        return fallingHitChance(hitChanceNear, hitChanceFar, nearRange, attackRange, distance);
    }
};

}  // namespace salvo
