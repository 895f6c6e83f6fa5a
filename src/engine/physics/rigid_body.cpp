/*
 * Holds the settings of one rigid body and passes motion calls to the Bullet body that simulates
 * it. Setting changes are stored here first, then reported to the PhysicsWorld through
 * bodyChanged, so the world reads the new values. Velocity, force and torque calls go through
 * simulated(), which yields the live Bullet body or null. While there is none, a non-kinematic
 * body's velocities are kept in its own fields, but forces and torques are dropped.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/physics/physics_world.hpp"

namespace salvo {

void RigidBody::changed() {
    // With neither an entry in the world nor an enabled state there is nothing to update, so the
    // setting just stays in its field.
    if (auto* w = engine().findSubsystem<PhysicsWorld>(); w && (entry_ || enabledInWorld_))
        w->bodyChanged(*this);
}

void RigidBody::setMass(float m) {
    // Written as a negated test so that NaN is refused along with zero and negative values.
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
    // Returning early on an unchanged value keeps the stored velocities, which a real switch in
    // either direction clears.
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
    // Cleared before the call so that bodyChanged sees the body as disabled. The call is made
    // directly because changed() would skip a body with no entry.
    enabledInWorld_ = false;
    if (auto* w = engine().findSubsystem<PhysicsWorld>()) w->bodyChanged(*this);
}

void RigidBody::onDestroy() {}

// ---------------------------------------------------------------- state held by the simulation

namespace {
// Null for a body that has no entry, no Bullet object yet, or an entry that isn't dynamic; callers
// must handle it.
btRigidBody* simulated(detail::PhysicsEntry* e) {
    if (!e || !e->object || !e->dynamic()) return nullptr;
    return btRigidBody::upcast(e->object.get());
}
}  // namespace

Vec3 RigidBody::velocity() const {
    if (btRigidBody* rb = simulated(entry_)) return sv(rb->getLinearVelocity());
    return kinematic_ ? Vec3{} : velocity_;
}

void RigidBody::setVelocity(Vec3 v) {
    if (!finite(v) || kinematic_) return;
    if (btRigidBody* rb = simulated(entry_)) {
        // Bullet doesn't move a sleeping body, so it is woken before its motion is altered.
        rb->activate(true);
        rb->setLinearVelocity(bt(v));
    } else {
        velocity_ = v;
    }
}

Vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rb = simulated(entry_)) return sv(rb->getAngularVelocity());
    return kinematic_ ? Vec3{} : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
    if (!finite(w) || kinematic_) return;
    if (btRigidBody* rb = simulated(entry_)) {
        rb->activate(true);
        // The angular factor is zero on locked axes, so spin about those is removed here.
        rb->setAngularVelocity(bt(w) * rb->getAngularFactor());
    } else {
        angularVelocity_ = w;
    }
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* rb = simulated(entry_);
    if (!rb || !finite(force)) return;
    rb->activate(true);
    btVector3 f = bt(force);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Scaling by mass cancels Bullet's division by it: an acceleration of 3 on mass 2
            // becomes force 6, which again gives 3.
            rb->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->applyCentralImpulse(f * mass_);
            break;
    }
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* rb = simulated(entry_);
    if (!rb || !finite(force) || !finite(worldPoint)) return;
    rb->activate(true);
    btVector3 f = bt(force);
    // Bullet takes the point as a world-axis offset from the centre of mass; a zero offset gives
    // no spin.
    btVector3 rel = bt(worldPoint) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            rb->applyImpulse(f * mass_, rel);
            break;
    }
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* rb = simulated(entry_);
    if (!rb || !finite(torque)) return;
    rb->activate(true);
    btVector3 t = bt(torque);
    btMatrix3x3 inertia = rb->getInvInertiaTensorWorld();
    // An inverse inertia with locked axes is singular and can't be inverted, so Acceleration then
    // does nothing.
    bool invertible = std::fabs(inertia.determinant()) > 1e-12f;
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse tensor gives the inertia, which turns an angular acceleration
            // into the torque that causes it.
            if (invertible) rb->applyTorque(inertia.inverse() * t);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
}

bool RigidBody::isSleeping() const {
    btRigidBody* rb = simulated(entry_);
    // A body that isn't being simulated reports false, not asleep.
    return rb && !rb->isActive();
}

Collider* RigidBody::collider() const {
    return entry_ ? entry_->collider : nullptr;
}

}  // namespace salvo
