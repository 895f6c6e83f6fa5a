#pragma once
// Holds one enemy kind's record in the scene; no behaviour of its own.
#include "engine/component.hpp"
#include "game/mission/enemy_data.hpp"

namespace salvo {

class EnemyAI : public Component {
  public:
    EnemyData enemyData;
};

}  // namespace salvo
