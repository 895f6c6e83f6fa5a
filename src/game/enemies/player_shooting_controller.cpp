/*
 * Makes one bullet from the template at the gun's pose and launches it with both the target
 * transform and its position at that moment; an instance without a Bullet component is destroyed
 * again.
 */
#include "game/enemies/player_shooting_controller.hpp"

#include "engine/engine.hpp"
#include "game/enemies/bullet.hpp"

namespace salvo {

void PlayerShootingController::Shoot(Transform& hitPosition) {
    bulletInstance = nullptr;
    if (!bulletPrefab) return;
    SceneObject* from = bulletSpawnTransform.get();
    const Transform& pose = from ? from->transform() : transform();
    SceneObject* o = engine().instantiate(bulletPrefab, pose.position(), pose.rotation());
    Bullet* b = o ? o->getComponent<Bullet>() : nullptr;
    if (!b) {
        if (o) engine().destroy(*o);
        return;
    }
    bulletInstance = b;
    b->Launch(shootingForce, hitPosition, hitPosition.position());
}

}  // namespace salvo
