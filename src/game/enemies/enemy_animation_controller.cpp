/*
 * Finds the animator on its own object at waking and switches it off on request.
 */
#include "game/enemies/enemy_animation_controller.hpp"

#include "engine/anim/animator.hpp"

namespace salvo {

void EnemyAnimationController::wake() {
    animator = getComponent<Animator>();
}

void EnemyAnimationController::DisableAnimator() {
    if (Animator* a = animator.get()) a->setEnabled(false);
}

}  // namespace salvo
