#pragma once
// Moves the soldier's gun model between four held poses, on calls from the animation clips.
#include "engine/component.hpp"

namespace salvo {

class EnemyGunHolder : public Component {
  public:
    ObjectRef Gun;
    ObjectRef IdleGunPosition;
    bool Idle = false;
    ObjectRef WalkingGunPosition;
    bool Walking = false;
    ObjectRef GunShootingPosition;
    bool Shooting = false;
    ObjectRef GunRunPosition;
    bool Run = false;

    EnemyGunHolder();

    void SwitchToIdleGunPosition();
    void SwitchToWalkingGunPosition();
    void SwitchToGunShootingPosition();
    void SwitchToGunRunPosition();
    void ToggleGun(bool State);

  private:
    // A pose marker that is gone leaves the gun where it is, the flags unchanged.
    void switchTo(bool& flag, const ObjectRef& marker);
};

}  // namespace salvo
