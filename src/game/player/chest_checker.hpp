#pragma once
// Marks an enemy's chest collider as the point aim assist pulls towards; its presence is the mark.
#include "engine/component.hpp"
#include "kits/ai/enemy_drop_link.hpp"

namespace salvo {

class ChestChecker : public Component, public AimPullMarker {
  public:
    bool isChest = true;  // read by nothing; stays: the marker's authored field (its presence is the mark)
};

}  // namespace salvo
