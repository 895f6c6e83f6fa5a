#include "game/player/auto_aim_assist.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/mission/chest_checker.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

bool AutoAimAssist::pullTowards(SceneObject& marker) {
    Vec3 offset = (marker.transform().position() - origin).normalized() - direction;
    float m = offset.magnitude();
    if (!(m < MaxVectorOffset)) return false;
    Vec3 local = transform().inverseTransformDirection(offset);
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
    hit = engine().subsystem<PhysicsWorld>().raycast(origin, direction, kRayLength, layerMask);
    if (!hit) return;
    SceneObject& hitObject = hit->collider->object();
    if (hitObject.getComponent<ChestChecker>()) {
        if (!currentHitObject) {
            currentHitObject = &hitObject;
            currentHitDistance = hit->distance;
        }
        if (SceneObject* marker = currentHitObject.get(); marker && pullTowards(*marker)) return;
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
