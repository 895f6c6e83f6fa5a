#pragma once
// The kinematic character mover of the player kit: moves its object by capsule sweeps against
// solid static geometry (colliders without a dynamic rigid body), slides along walls, climbs
// steps up to `stepOffset`, keeps to the ground going down slopes and stairs, and applies gravity
// in walk(). The capsule is the CapsuleCollider on the same object, treated as upright; it stays
// an ordinary collider in the world (rays hit it, triggers see it as a moving collider).
// A capsule that already overlaps geometry is not pushed out of it.
#include <cstdint>

#include "engine/component.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

class PhysicsWorld;

class CharacterMover : public Component {
  public:
    enum Flags : uint32_t { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    float slopeLimit = 45.0f;  // degrees; steeper surfaces are walls
    float stepOffset = 0.3f;   // highest step climbed, and the reach of ground snapping
    float skinWidth = 0.02f;   // gap kept from surfaces
    uint32_t collisionMask = kAllLayers;

    // Moves by `motion` (world units). Returns the Flags of the surfaces met.
    uint32_t move(Vec3 motion);
    // Walks at a horizontal velocity for dt seconds of game time, falling under the world's gravity
    // while not on the ground. dt <= 0 does nothing.
    uint32_t walk(Vec3 horizontalVelocity, float dt);
    // Starts a jump (or any vertical launch) with this upward speed.
    void jump(float upwardSpeed) { verticalSpeed_ = upwardSpeed; }

    bool isGrounded() const { return grounded_; }
    float verticalSpeed() const { return verticalSpeed_; }
    // Displacement of the last walk divided by its time.
    Vec3 velocity() const { return velocity_; }
    CapsuleCollider* capsule() const;

    void onEnable() override;
    void onDisable() override;

  private:
    uint32_t moveOnce(Vec3 motion, bool mayStep);
    float castMove(PhysicsWorld& world, CapsuleCollider& cap, Vec3 center, Vec3 dir, float dist, Vec3* normal,
                   Vec3* point = nullptr);
    bool grounded_ = false;
    float verticalSpeed_ = 0.0f;
    Vec3 velocity_{};
    bool warnedNoCapsule_ = false;
};

}  // namespace salvo
