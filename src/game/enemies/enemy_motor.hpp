#pragma once
// The soldier's animation front-end: the one place that knows the animator's trigger names.
#include "engine/component.hpp"

namespace salvo {

class Animator;

class EnemyMotor : public Component {
  public:
    Ref<Animator> AnimationController;

    void wake() override;

    void TriggerWalk();
    void TriggerIdle();
    void TriggerRun();
    void TriggerReload();
    void TriggerShoot();
    void BoolCover();
    void TriggerHit();
    void TriggerWarmingUp();
    void TriggerLooking();
    void TriggerTexting();
    void TriggerHoldingPost();
    void TriggerUsingScreen();
    // Clears every trigger but "Shooting", "TakeCover" and "Reloading".
    void ResetAllTriggers();
    void ToggleMotor(bool State);

  private:
    void set(const char* trigger);
    bool warned_ = false;
};

}  // namespace salvo
