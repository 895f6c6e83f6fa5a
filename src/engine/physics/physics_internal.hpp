#pragma once
// Shared by the physics sources only; includes the rigid-body library's headers.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace salvo {

namespace detail {

// One collider in the Bullet world. `object` is a btRigidBody while a rigid body simulates the
// collider, a plain btCollisionObject otherwise; it is null when the shape is unusable.
struct PhysicsEntry {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's object's, read on every sync
    RigidBody* body = nullptr;
    uint64_t id = 0;  // join order
    size_t slot = 0;  // index in Impl::entries
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // The object's world pose as last pushed into (or read back from) the simulation, and the
    // transform change count it was read at (see Transform::movedAt).
    Vec3 pos;
    Quat rot;
    Vec3 scale;
    uint64_t syncedAt = 0;
    // Velocities at the start of the current step (dynamic bodies only), for contact reports.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    bool emptyShape = false;  // logged once when the shape became unusable
    bool dynamic() const { return body && !body->isKinematic(); }
    bool movable() const;
};

}  // namespace detail

inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 sv(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat sq(const btQuaternion& q) {
    return Quat(q.x(), q.y(), q.z(), q.w()).normalized();
}
inline bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace salvo
