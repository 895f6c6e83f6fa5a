/*
 * One routine, started with the component, waits 0.15 s and then makes ten rounds 0.35 s apart,
 * each placing a bullet at the locator and pushing it along the locator's forward axis.
 */
#include "game/mission/cut_scene_bullets.hpp"

#include "engine/engine.hpp"
#include "engine/physics/rigid_body.hpp"

namespace salvo {

Routine CutSceneBullets::StartEnemyFiring() {
    co_await WaitSeconds{kFirstShotDelay};
    for (int i = 0; i < kVolley; ++i) {
        // A round without a locator fires nothing but still takes its 0.35 s.
        if (SceneObject* from = spawnLocator.get()) {
            SceneObject* b = engine().instantiate(bulletPrefab, from->transform().position(),
                                                  from->transform().rotation());
            tempDirection = from->transform().forward();
            ++fired;
            if (b)
                if (RigidBody* rb = b->getComponent<RigidBody>()) rb->addForce(tempDirection * bulletSpeed);
        }
        co_await WaitSeconds{kShotInterval};
    }
}

}  // namespace salvo
