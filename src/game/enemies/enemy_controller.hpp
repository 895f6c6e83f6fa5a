#pragma once
// What the last-enemy bullet hits on a soldier: stops the animation and hands the body to the ragdoll.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class EnemyAnimationController;
class RagdollController;
class RigidBody;

class EnemyController : public Component {
  public:
    static constexpr float kShotImpulse = 100.0f;

    Ref<EnemyAnimationController> animationController;
    Ref<RagdollController> ragdollController;

    EnemyController();

    void wake() override;
    // Animator off, ragdoll on, and an impulse along the shot on the hit body when there is one.
    void OnEnemyShot(Vec3 shotDirection, RigidBody* hitBody);
    void StopAnimation();
};

}  // namespace salvo
