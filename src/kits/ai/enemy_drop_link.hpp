#pragma once
// What a dead spawned enemy's clean-up asks of the mission controller: whether the mission is over,
// the player's grenades, the count of these deaths and the mission's gun list. The mission
// controller implements it; the clean-up finds the live one in the scene.
#include <optional>

#include "engine/template.hpp"

namespace salvo {

class EnemyDropLink {
  public:
    virtual ~EnemyDropLink() = default;
    virtual bool missionCompleted() const = 0;
    virtual int grenadesLeft() const = 0;
    // The player's hit points; nothing without a player.
    virtual std::optional<float> playerHitPoints() const = 0;
    // One more death that may drop: the new count.
    virtual int countSpawnedDeath() = 0;
    // The gun pickup the next gun drop leaves, moving on to the next one; an empty template when
    // the mission has no guns to drop.
    virtual Template nextGunToSpawn() = 0;
};

// A marker on an enemy's body that aim assist pulls towards; the death clean-up removes its object.
class AimPullMarker {
  public:
    virtual ~AimPullMarker() = default;
};

}  // namespace salvo
