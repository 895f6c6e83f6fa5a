/*
 * Computes world poses on demand from the local position, rotation and scale, the only pose values
 * stored. Reads walk up the parents, and world-space setters convert into the parent's space
 * before writing the local value. Each write ends in noteChange(), which stamps the whole subtree
 * so that cached world poses can be recognised as stale.
 */
#include "engine/transform.hpp"

#include "engine/scene_object.hpp"

namespace salvo {

namespace {
void stampMoved(SceneObject& o, uint64_t stamp, uint64_t Transform::*field) {
    o.transform().*field = stamp;
    for (SceneObject* c : o.children()) stampMoved(*c, stamp, field);
}
}  // namespace

// One new count is shared by the whole subtree, because a moved parent changes the world pose of
// every descendant.
void Transform::noteChange() {
    ++changeCount_;
    stampMoved(*owner_, changeCount_, &Transform::movedAt_);
}

const Transform* Transform::parentTransform() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

Transform::WorldPose Transform::worldPose() const {
    // The chain root first; deeper hierarchies than this fall back to the separate walks.
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int n = 0;
    for (const Transform* t = this; t; t = t->parentTransform()) {
        if (n == kMaxDepth) return {position(), rotation(), lossyScale()};
        chain[n++] = t;
    }
    // Each step repeats what position(), rotation() and lossyScale() compute at that level.
    Vec3 p = localPosition_;
    // Index 0 is this transform and n - 1 the root. Position is carried upwards, while rotation
    // and scale below build from the root down, renormalising at each level as rotation() does.
    for (int i = 1; i < n; ++i) {
        const Transform& up = *chain[i];
        p = up.localRotation_ * scale(up.localScale_, p) + up.localPosition_;
    }
    Quat q = chain[n - 1]->localRotation_;
    Vec3 s = chain[n - 1]->localScale_;
    for (int i = n - 2; i >= 0; --i) {
        q = (q * chain[i]->localRotation_).normalized();
        s = scale(s, chain[i]->localScale_);
    }
    return {p, q, s};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    noteChange();
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
    noteChange();
}

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 dir = worldPoint - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays and no
    // change is recorded.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::translate(Vec3 offset, bool local) {
    setPosition(position() + (local ? rotation() * offset : offset));
}

void Transform::rotate(Vec3 eulerDeg, bool local) {
    Quat q = Quat::euler(eulerDeg);
    // A turn about the object's own axes multiplies on the right and needs no parent; one about
    // the world axes multiplies the world rotation on the left.
    if (local) {
        localRotation_ = (localRotation_ * q).normalized();
        noteChange();
    } else {
        setRotation(q * rotation());
    }
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = localRotation_ * scale(localScale_, local) + localPosition_;
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* parent = parentTransform();
    Vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    Vec3 v = localRotation_.inverse() * (inParent - localPosition_);
    // An axis scaled to zero yields 0 instead of an infinity or NaN. With no rotation or parent,
    // scale 2 and position 10 on x turn world 16 into (16 - 10) / 2 = 3.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

}  // namespace salvo
