/*
 * Reacts to a shot by stopping the animation, switching the ragdoll on and pushing the struck
 * body.
 */
#include "game/enemies/enemy_controller.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/enemies/enemy_animation_controller.hpp"
#include "game/enemies/ragdoll_controller.hpp"

namespace salvo {

EnemyController::EnemyController() {
    defineOperation("StopAnimation", [this] { StopAnimation(); });
}

void EnemyController::wake() {
    animationController = getComponent<EnemyAnimationController>();
    ragdollController = getComponent<RagdollController>();
}

void EnemyController::OnEnemyShot(Vec3 shotDirection, RigidBody* hitBody) {
    // The animator goes off first, so that it does not keep posing bones the ragdoll is to move.
    StopAnimation();
    if (RagdollController* r = ragdollController.get()) r->EnableRagdoll();
    // Normalizing drops the length of the shot direction: (0, 0, 5) gives an impulse of (0, 0,
    // 100).
    if (hitBody) hitBody->addForce(shotDirection.normalized() * kShotImpulse, ForceMode::Impulse);
}

void EnemyController::StopAnimation() {
    if (EnemyAnimationController* a = animationController.get()) a->DisableAnimator();
}

}  // namespace salvo
