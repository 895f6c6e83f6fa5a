/*
 * Casts rays from the eye markers in a fixed order, the middle one first and then left and right
 * pairs working outward, and stops at the first that reaches the player. Each cast replaces or
 * clears its own record, while rays behind the successful one keep what an earlier call left in
 * theirs.
 */
#include "game/enemies/enemy_radar.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace salvo {

bool EnemyRadar::cast(const ObjectRef& eye, std::optional<KeptRayHit>& record, bool byLayer) {
    ++raysCast_;
    SceneObject* marker = eye.get();
    if (!marker) {
        record.reset();
        return false;
    }
    const Transform& t = marker->transform();
    auto hit = engine().subsystem<PhysicsWorld>().raycast(t.position(), t.forward(), Range);
    if (!hit) {
        record.reset();
        return false;
    }
    // Stored before the player test, so a ray stopped by something else still leaves what it hit.
    record = KeptRayHit::of(*hit);
    const SceneObject& o = hit->collider->object();
    return byLayer ? o.layer() == kPlayerLayer : o.compareTag(kPlayerTag);
}

bool EnemyRadar::CheckEnemy() {
    raysCast_ = 0;
    if (cast(MiddleEye, MiddleHit, true)) return true;
    const std::pair<ObjectRef*, std::optional<KeptRayHit>*> sides[] = {
        {&LeftCloseEye, &LeftCloseHit},
        {&RightCloseEye, &RightCloseHit},
        {&LeftNearEye, &LeftNearHit},
        {&RightNearEye, &RightNearHit},
        {&LeftMiddleEye, &LeftMiddleHit},
        {&RightMiddleEye, &RightMiddleHit},
        {&LeftEye, &LeftHit},
        {&RightEye, &RightHit},
        {&ExtremeLeftEye, &ExtremeLeftHit},
        {&ExtremeRightEye, &ExtremeRightHit},
    };
    for (auto [eye, record] : sides)
        if (cast(*eye, *record, false)) return true;
    return false;
}

}  // namespace salvo
