#include "engine/physics/rigid_body.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_world.hpp"

namespace salvo {

void RigidBody::changed() {
    if (auto* w = engine().findSubsystem<PhysicsWorld>(); w && (entry_ || enabledInWorld_))
        w->bodyChanged(*this);
}

void RigidBody::setMass(float m) {
    if (!(m > 0)) {
        logError("rigid body on '" + object().name() + "': mass must be above 0 (got " + std::to_string(m) +
                 "); keeping " + std::to_string(mass_));
        return;
    }
    mass_ = m;
    changed();
}

void RigidBody::setDrag(float d) {
    drag_ = d;
    changed();
}

void RigidBody::setAngularDrag(float d) {
    angularDrag_ = d;
    changed();
}

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    changed();
}

void RigidBody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    velocity_ = {};
    angularVelocity_ = {};
    changed();
}

void RigidBody::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    changed();
}

void RigidBody::setCollisionDetectionMode(CollisionDetectionMode m) {
    detection_ = m;
    changed();
}

void RigidBody::onEnable() {
    enabledInWorld_ = true;
    engine().subsystem<PhysicsWorld>().bodyChanged(*this);
}

void RigidBody::onDisable() {
    enabledInWorld_ = false;
    if (auto* w = engine().findSubsystem<PhysicsWorld>()) w->bodyChanged(*this);
}

void RigidBody::onDestroy() {}

}  // namespace salvo
