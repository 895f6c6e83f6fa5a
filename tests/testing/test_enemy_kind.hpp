#pragma once
// The enemy kind the kit and aim tests fight: accurate, quick to react, easy to kill.
#include <string>

#include "kits/ai/ai_kind_tuning.hpp"

namespace salvo::testing {

inline AIKindTuning testEnemyKind(std::string name = "TestSoldier", std::string gunItem = "Pickup_AK47") {
    AIKindTuning k;
    k.name = std::move(name);
    k.health = 100;
    k.walkSpeed = 2;
    k.runSpeed = 4;
    k.sightRange = 30;
    k.fieldOfView = 100;
    k.attackRange = 20;
    k.fireRate = 2;
    k.damage = 5;
    k.nearRange = 5;
    k.hitChanceNear = 0.9f;
    k.hitChanceFar = 0.5f;
    k.reactionTime = 0.5f;
    k.gunItem = std::move(gunItem);
    return k;
}

}  // namespace salvo::testing
