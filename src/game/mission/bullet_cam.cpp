/*
 * Eases its own object towards a point fixed to the target, frame by frame, until it is within 5
 * units, then clears canFollow and reports to the mission controller through EndCameraFunction. A
 * target that disappears ends the flight the same way, so the mission's ending still goes on.
 */
#include "game/mission/bullet_cam.hpp"

#include "engine/engine.hpp"
#include "engine/scalar.hpp"
#include "game/mission/game_manager.hpp"

namespace salvo {

void BulletCam::frameStep() {
    if (!canFollow) return;
    SceneObject* t = target.get();
    if (!t) {
        // The target is gone: arrive where we are rather than follow nothing for ever.
        canFollow = false;
        if (GameManager* gm = GameManager::instance.get()) gm->EndCameraFunction();
        return;
    }
    Vec3 p = t->transform().transformPoint({0.0f, 0.5f, -0.1f});
    Vec3 pos = transform().position();
    // Tested before moving, so arrival is reported on the frame after the step that came close
    // enough.
    if (distance(pos, p) > kArrivalDistance) {
        float dt = engine().time().deltaTime();
        Vec3 next{scalar::smoothDamp(pos.x, p.x, velocity.x, smoothTime, dt),
                  scalar::smoothDamp(pos.y, p.y, velocity.y, smoothTime, dt),
                  scalar::smoothDamp(pos.z, p.z, velocity.z, smoothTime, dt)};
        transform().setPosition(next);
        return;
    }
    canFollow = false;
    if (GameManager* gm = GameManager::instance.get()) gm->EndCameraFunction();
}

void BulletCam::FollowBullet(SceneObject& bullet) {
    target = &bullet;
    canFollow = true;
}

}  // namespace salvo
