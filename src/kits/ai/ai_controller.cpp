/*
 * Works out what an enemy can see from an eye point above its root, an aim point on the object and
 * a ray between the two. canSee makes its cheap tests first (active, range, horizontal angle) and
 * leaves the raycast in hasLineTo for last.
 */
#include "kits/ai/ai_controller.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/combat/player_link.hpp"

namespace salvo {

bool AIController::findTarget() {
    if (!target)
        if (PlayerLink* player = findPlayer(engine())) target = player->playerObject();
    return static_cast<bool>(target);
}

void AIController::start() {
    findTarget();
}

Vec3 AIController::eyePosition() const {
    return transform().position() + Vec3::up() * eyeHeight;
}

Vec3 AIController::aimPoint(const SceneObject& o) {
    if (Collider* c = o.getComponentInChildren<Collider>()) return c->transform().transformPoint(c->center());
    return o.transform().position() + Vec3::up();
}

bool AIController::hasLineTo(const SceneObject& o) const {
    Vec3 eye = eyePosition();
    Vec3 to = aimPoint(o) - eye;
    float dist = to.magnitude();
    // With the aim point at the eye there is no direction to divide out.
    if (dist < 1e-4f) return true;
    auto hit = engine().subsystem<PhysicsWorld>().raycast(eye, to / dist, dist, sightMask);
    if (!hit) return true;
    SceneObject& hitObj = hit->collider->object();
    // A hit on a child's collider still counts as seeing the object.
    return &hitObj == &o || hitObj.isChildOf(o);
}

bool AIController::canSee(const SceneObject& o) const {
    if (!o.activeInHierarchy()) return false;
    Vec3 eye = eyePosition();
    Vec3 to = aimPoint(o) - eye;
    if (to.sqrMagnitude() > sightRange * sightRange) return false;
    Vec3 flat{to.x, 0, to.z};
    Vec3 fwd = transform().forward();
    fwd.y = 0;
    // Half the cone lies to each side: 110 degrees admits up to 55 off forward.
    if (flat.sqrMagnitude() > 1e-6f && angleBetween(fwd, flat) > fieldOfView * 0.5f) return false;
    return hasLineTo(o);
}

}  // namespace salvo
