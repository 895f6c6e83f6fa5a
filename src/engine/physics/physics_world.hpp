#pragma once
// The physics world: an engine subsystem over a rigid-body library that game code never sees.
// Get it with engine.subsystem<PhysicsWorld>().
//
// Each fixed step (none at time scale 0), after the components' physics steps:
//   1. poses of static colliders and kinematic bodies are read from their transforms;
//   2. the simulation advances one fixed step; awake dynamic bodies write their poses back
//      (a body at rest sleeps: see RigidBody::isSleeping);
//   3. trigger steps: every exit, then every enter, then every stay of the step;
//   4. contact starts.
// Within each group, pairs go in the order their colliders joined the world. For each pair the
// components of the trigger's object are called first (of the earlier-joined collider when both
// are triggers, or for a contact), then those of the other object, each in component order. Only
// enabled components on active objects are called, none already marked for destruction.
//
// Triggers: a pair enters in the first step its shapes overlap, stays in every later step, and
// exits in the step they part. A pair needs something that moves on one side (a rigid body or a
// character mover's capsule): two plain static colliders never trigger each other, nor do two
// colliders of one object. A collider disabled or destroyed while inside a trigger exits at once,
// from its disable step (so this exit can come outside the physics step); when that happens from
// inside a trigger or contact step, the exit follows when that step returns. In such an exit the
// collider that left reads enabled() false, its object inactive or isDestroyPending(), which tells a trigger
// that switched its own collider off apart from one the other side walked out of.
//
// Contacts: two solid colliders, at least one on a dynamic body, start touching.
//
// Queries see the world as it is when called (moved transforms are read first). They skip
// disabled colliders, colliders whose object layer is not in the mask, and trigger colliders
// unless TriggerQuery::Include is passed. A cast never reports a collider it starts inside.
// Ignored collision pairs affect simulation, triggers and the character mover, not queries.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

class PhysicsWorld : public Subsystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Casts longer than this are cut to it.
    static constexpr float kMaxQueryDistance = 10000.0f;

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxQueryDistance,
                                      uint32_t layerMask = kDefaultRaycastLayers,
                                      TriggerQuery triggers = TriggerQuery::Ignore);
    // Every collider the ray crosses (one hit each), nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kMaxQueryDistance,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       TriggerQuery triggers = TriggerQuery::Ignore);
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction,
                                         float maxDistance = kMaxQueryDistance,
                                         uint32_t layerMask = kDefaultRaycastLayers,
                                         TriggerQuery triggers = TriggerQuery::Ignore);
    std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance = kMaxQueryDistance,
                                          uint32_t layerMask = kDefaultRaycastLayers,
                                          TriggerQuery triggers = TriggerQuery::Ignore);
    // Colliders touching or inside the sphere, in the order they joined the world.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::Ignore);

    // Stops (or restores) simulation contacts and trigger steps between two colliders. Lasts while
    // both colliders exist, across disabling and enabling.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;

    // Reads moved transforms into the world now (queries and steps do this themselves).
    void syncTransforms();

    void physicsStep(float fixedDelta) override;

    // Number of colliders in the world.
    size_t colliderCount() const;

    // Queries answered so far (benchmarks replay the same load on the bare library).
    struct QueryCounts {
        uint64_t rays = 0;          // raycast and raycastAll
        uint64_t sweeps = 0;        // sphere casts and the character mover's capsule sweeps
        uint64_t overlaps = 0;      // overlapSphere
        uint64_t steps = 0;         // fixed steps
        uint64_t triggerTests = 0;  // shape tests of triggers within the steps
    };
    const QueryCounts& queryCounts() const { return counts_; }

    struct Impl;

  private:
    friend class Collider;
    friend class RigidBody;
    friend class CharacterMover;
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuild(Collider& c);
    void colliderDestroyed(Collider& c);
    void bodyChanged(RigidBody& b);
    void buildObject(detail::PhysicsEntry& e, Vec3 velocity, Vec3 angularVelocity);
    void destroyObject(detail::PhysicsEntry& e);
    // Capsule sweep for the character mover: solid, non-dynamic colliders on `mask`, skipping
    // `self` and colliders ignored with it; hits whose normal does not face the motion are dropped.
    std::optional<RaycastHit> sweepCapsule(const Collider& self, Vec3 base, float radius, float height,
                                           Vec3 direction, float distance, uint32_t mask);

    Engine& engine_;
    Vec3 gravity_{0, -9.81f, 0};
    QueryCounts counts_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace salvo
