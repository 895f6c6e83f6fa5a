/*
 * Decides whether an enemy may appear here, with the cheap tests first: switches, flat distance,
 * view range and angle, and the ray last.
 */
#include "kits/ai/spawn_point.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/combat/player_link.hpp"

namespace salvo {

bool SpawnPoint::isValid() const {
    if (!enabledForSpawning || !isActiveAndEnabled()) return false;
    PlayerLink* link = findPlayer(engine());
    SceneObject* player = link ? link->playerObject() : nullptr;
    if (!player || !player->activeInHierarchy()) return true;
    Vec3 here = transform().position();
    Vec3 flat = player->transform().position() - here;
    // Height is ignored, so a player on the floor right above blocks the point too.
    flat.y = 0;
    if (flat.magnitude() < blockRadius) return false;

    Transform& cam = link->viewTransform();
    Vec3 seen = here + Vec3::up() * viewHeight;
    Vec3 to = seen - cam.position();
    float dist = to.magnitude();
    // The lower limit also keeps the division by dist below away from zero.
    if (dist > viewBlockRange || dist < 1e-4f) return true;
    if (angleBetween(cam.forward(), to) > viewHalfAngle) return true;
    // Hidden behind something solid: the player cannot watch it appear.
    return engine().subsystem<PhysicsWorld>().raycast(cam.position(), to / dist, dist, viewMask).has_value();
}

}  // namespace salvo
