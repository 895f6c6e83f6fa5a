#pragma once
// Plain values the physics layer hands to game code: layers, query results, contacts.
#include <cstdint>

#include "engine/vec.hpp"

namespace salvo {

class Collider;
class RigidBody;

// Object layers 0..31 map to bits of a layer mask.
constexpr uint32_t layerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Colliders on this layer are skipped by queries that use kDefaultRaycastLayers.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~layerBit(kIgnoreRaycastLayer);

// Whether a query sees trigger colliders. Queries ignore them unless asked, so trigger volumes
// (combat zones, pickups) never block a gun's ray or the aim-assist ray.
enum class TriggerQuery { Ignore, Include };

// One hit of a ray or sphere cast. The pointers stay valid until the end of the frame (objects are
// destroyed at its end); keep a Ref<Collider> to hold on to the collider longer.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // the body the collider moves with, if any
    Vec3 point;                      // on the collider's surface
    Vec3 normal;                     // surface normal at `point`
    float distance = 0.0f;           // from the origin along the direction
};

// The start of a touch between two solid colliders, as one side sees it. Valid during the call.
struct Contact {
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    RigidBody* otherRigidBody = nullptr;
    Vec3 point;
    Vec3 normal;            // points from the other collider towards this one
    Vec3 relativeVelocity;  // this side's velocity minus the other's, at the point
};

enum class ForceMode {
    Force,           // mass × acceleration, spread over the next fixed step
    Impulse,         // mass × velocity change, at once
    VelocityChange,  // at once, mass ignored
    Acceleration,    // over the next fixed step, mass ignored
};

enum class CollisionDetectionMode { Discrete, Continuous };

}  // namespace salvo
