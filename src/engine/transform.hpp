#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include <cstdint>

#include "engine/quat.hpp"
#include "engine/vec.hpp"

namespace salvo {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        noteChange();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        noteChange();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        noteChange();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) {
        localRotation_ = Quat::euler(deg);
        noteChange();
    }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    // The three above in one walk up the parents, with the same results.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    WorldPose worldPose() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Turns forward towards a world point, keeping up as close to worldUp as possible.
    void lookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::up());
    // Moves by a world-space offset, or a local one when `local` is set.
    void translate(Vec3 offset, bool local = false);
    void rotate(Vec3 eulerDeg, bool local = true);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    SceneObject& object() const { return *owner_; }

    // Grows whenever any transform in the process changes (or is re-parented), so a reader that
    // caches world poses (the physics layer) can skip re-reading them when nothing moved.
    static uint64_t changeCount() { return changeCount_; }
    // changeCount() as of the last change to this transform or to any of its parents: a reader
    // that synced a world pose at count N re-reads it only when this is above N.
    uint64_t movedAt() const { return movedAt_; }
    // Records a change of this transform's world pose, and so of every descendant's.
    void noteChange();

  private:
    inline static uint64_t changeCount_ = 0;
    uint64_t movedAt_ = ++changeCount_;
    const Transform* parentTransform() const;
    SceneObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace salvo
