#pragma once
// A waypoint of a soldier's patrol: the order carried out on arrival. Only the exact commands the
// behaviour controller knows order anything; any other text, and an empty one, orders nothing.
#include <string>

#include "engine/component.hpp"

namespace salvo {

class EnemyWayPoint : public Component {
  public:
    std::string EnemyWayPointCommand;
};

}  // namespace salvo
