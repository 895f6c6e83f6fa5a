#pragma once
// A rigid body simulates the collider on its own object (the first one, when there are several;
// the others stay fixed to the object). Dynamic bodies drive their object's transform; kinematic
// bodies follow it. Switching between the two works at any time; velocities start from zero when
// a body becomes dynamic.
#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

namespace detail {
struct PhysicsEntry;
}

class RigidBody : public Component {
  public:
    float mass() const { return mass_; }
    void setMass(float m);  // must be > 0
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    // A dynamic body that came to rest sleeps: it is not simulated (nor does it move its object)
    // until a force, a velocity, a move of its transform, or a body or kinematic move against it
    // wakes it, or what it rests on goes. A static collider moved into it does not wake it.
    bool isSleeping() const;
    void setKinematic(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);

    // Linear velocity (units/s) and angular velocity (radians/s, world axes). Zero for a kinematic
    // body or one that is not simulated.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

    // Kinematic and unsimulated bodies ignore forces.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // The collider this body simulates, or nullptr (then the body does not move).
    Collider* collider() const;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

  private:
    friend class PhysicsWorld;
    void changed();
    detail::PhysicsEntry* entry_ = nullptr;
    bool enabledInWorld_ = false;
    // Held while the body is not simulated; a dynamic body starts from them.
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
};

}  // namespace salvo
