#pragma once
// A place where an enemy may be spawned. The validity flag is false when
//  - the point is switched off (component disabled, or `enabledForSpawning` cleared), or
//  - the player stands on it: within `blockRadius` metres, measured flat, or
//  - the player would see the enemy appear: within `viewBlockRange` metres, inside the main
//    camera's cone of `viewHalfAngle` degrees, with nothing solid between the camera and a point
//    `viewHeight` above the spawn point.
// Without a player (no camera rig naming one) every enabled point is valid.
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

class SpawnPoint : public Component {
  public:
    float blockRadius = 3.0f;
    float viewBlockRange = 12.0f;
    float viewHalfAngle = 40.0f;
    float viewHeight = 1.0f;
    // Solid things that hide the point from the camera: all but ignore-ray, enemy parts and the player.
    uint32_t viewMask = kDefaultRaycastLayers & ~layerBit(9) & ~layerBit(11);
    // Cleared by content to take a point out of use.
    bool enabledForSpawning = true;

    // The validity flag: read when a spawn routine collects its points.
    bool isValid() const;
};

}  // namespace salvo
