#pragma once
// One mission record: where the player starts, the mission's enemy kinds, how many appear at the
// start and how many must be killed.
#include <string>
#include <vector>

#include "engine/vec.hpp"
#include "game/mission/enemy_data.hpp"

namespace salvo {

struct Level {
    std::string levelName;
    std::vector<EnemyData> enemies;
    Vec3 playerPosition;
    Vec3 playerRotation;
    int enemyInStart = 0;
    int totalEnemiesInLevel = 0;
};

// Mission N is played in build index 2 + ((N - 1) mod 3): "Dust", "Snow", "Subway".
constexpr int kDustScene = 2;
constexpr int kSnowScene = 3;
constexpr int kSubwayScene = 4;
constexpr int kMenuScene = 1;
constexpr int kMissionCount = 45;
constexpr int missionSceneIndex(int mission) {
    return kDustScene + (mission - 1) % 3;
}

}  // namespace salvo
