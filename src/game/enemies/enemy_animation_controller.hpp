#pragma once
// A second, small holder of the soldier's animator, used when the last-enemy bullet hits.
#include "engine/component.hpp"

namespace salvo {

class Animator;

class EnemyAnimationController : public Component {
  public:
    Ref<Animator> animator;

    void wake() override;
    void DisableAnimator();
};

}  // namespace salvo
