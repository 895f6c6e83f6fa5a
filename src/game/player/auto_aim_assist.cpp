/*
 * Finds a marker along the camera's view and feeds the look control a turn towards it. NewRayCast
 * runs on each late frame step with a single ray, while NewAutoAimAssist searches with a swept
 * sphere. Both set origin and direction before calling pullTowards, which reads them, and both
 * keep their target in currentHitObject.
 */
#include "game/player/auto_aim_assist.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/player/chest_checker.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

bool AutoAimAssist::pullTowards(SceneObject& marker) {
    Vec3 offset = (marker.transform().position() - origin).normalized() - direction;
    float m = offset.magnitude();
    // Written as a negation so that a NaN length, or a limit of zero, returns before the divisions
    // below.
    if (!(m < MaxVectorOffset)) return false;
    Vec3 local = transform().inverseTransformDirection(offset);
    // The pull weakens linearly as the offset grows: a limit of 7 and m of 1.4 give k = 0.8, so a
    // local.x of 0.7 injects 0.08.
    float k = (MaxVectorOffset - m) / MaxVectorOffset;
    if (SmoothMouseLook* look = smoothMouseLook.get())
        look->InjectAutoAim({local.x / MaxVectorOffset * k, local.y / MaxVectorOffset * k});
    return true;
}

void AutoAimAssist::NewRayCast() {
    SceneObject* cam = mainCamera.get();
    if (!updateAim || !cam) return;
    origin = cam->transform().position();
    direction = cam->transform().forward();
    auto h = engine().subsystem<PhysicsWorld>().raycast(origin, direction, kRayLength, layerMask);
    if (!h) {
        hit.reset();
        return;
    }
    hit = KeptRayHit::of(*h);
    SceneObject& hitObject = h->collider->object();
    if (hitObject.getComponent<ChestChecker>()) {
        // A marker that has been destroyed reads as none, so the one under the ray replaces it.
        if (!currentHitObject) {
            currentHitObject = &hitObject;
            currentHitDistance = h->distance;
        }
        // The held marker stays the target even when the ray now rests on a different one; outside
        // the pull region it is dropped below.
        if (pullTowards(*currentHitObject)) return;
    }
    currentHitObject.reset();
    currentHitDistance = maxDistance;
}

void AutoAimAssist::NewAutoAimAssist() {
    if (!updateAim) return;
    SceneObject* cam = mainCamera.get();
    if (!cam) return;
    origin = cam->transform().position();
    direction = cam->transform().forward();
    objects.clear();
    auto hits = engine().subsystem<PhysicsWorld>().sphereCastAll(origin, sphereRadius, direction, maxDistance,
                                                                 layerMask);
    for (const RaycastHit& h : hits) {
        SceneObject& o = h.collider->object();
        objects.emplace_back(&o);
        if (o.getComponent<ChestChecker>() && !currentHitObject) {
            currentHitObject = &o;
            currentHitDistance = h.distance;
        }
    }
    SceneObject* current = currentHitObject.get();
    // A held marker that the sweep no longer touches is let go, and no new one is picked until the
    // next call.
    if (current && std::none_of(objects.begin(), objects.end(),
                                [current](const ObjectRef& r) { return r.get() == current; }))
        currentHitObject.reset();
    current = currentHitObject.get();
    if (!current) return;
    SceneObject* root = current;
    while (root->parent()) root = root->parent();
    AIShooterController* ai = root->getComponent<AIShooterController>();
    if (ai && ai->isDead()) return;
    pullTowards(*current);
}

}  // namespace salvo
