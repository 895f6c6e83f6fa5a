#pragma once
// One mission record: where the player starts, the mission's enemy kinds, how many appear at the
// start and how many must be killed.
#include <string>
#include <vector>

#include "engine/vec.hpp"
#include "game/mission/enemy_data.hpp"
#include "game/progress/missions.hpp"

namespace salvo {

struct Level {
    std::string levelName;
    std::vector<EnemyData> enemies;
    Vec3 playerPosition;
    Vec3 playerRotation;
    int enemyInStart = 0;
    int totalEnemiesInLevel = 0;
};

}  // namespace salvo
