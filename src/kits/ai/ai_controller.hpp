#pragma once
// The AI controller: what an enemy knows and sees. It holds the patrol area, the object it fights
// (the player, taken from the camera rig at start when not authored) and the switch that lets it
// close in on that object; its sight test is range, field of view and a clear line through physics.
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"
#include "kits/ai/waypoint_area.hpp"

namespace salvo {

class AIController : public Component {
  public:
    // Enemy body parts sit on this layer; they never block an enemy's sight or fire.
    static constexpr int kBodyPartLayer = 9;

    Ref<WaypointArea> waypointArea;
    ObjectRef target;
    // Set: an alerted enemy chases the target until it can shoot. Clear: it holds its ground and
    // only shoots what comes into sight and range.
    bool moveToTarget = true;

    float sightRange = 30.0f;
    float fieldOfView = 110.0f;  // the whole cone
    float eyeHeight = 1.6f;      // above the root
    uint32_t sightMask = kDefaultRaycastLayers & ~layerBit(kBodyPartLayer);

    Vec3 eyePosition() const;
    // Where to look and shoot at an object: the centre of its first collider, else 1 m above its origin.
    static Vec3 aimPoint(const SceneObject& o);
    // Within sight range and the field of view, with nothing solid in between.
    bool canSee(const SceneObject& o) const;
    // Only the line: nothing solid between the eye and the object's aim point.
    bool hasLineTo(const SceneObject& o) const;

    // Takes the player from the camera rig when no target is set (an enemy spawned before the
    // player exists picks it up later); true when a target is set afterwards.
    bool findTarget();

    void start() override;
};

}  // namespace salvo
