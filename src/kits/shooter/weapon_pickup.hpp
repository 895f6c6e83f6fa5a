#pragma once
// A gun lying on the ground. It removes itself after a given time, or in the first frame the
// mission is completed.
#include "engine/component.hpp"

namespace salvo {

class WeaponPickup : public Component {
  public:
    int weaponNumber = 0;  // the gun it gives
    bool removeOnUse = true;
    void frameStep() override;
    void DestroyWeapon(float waitTime);

  private:
    Routine destroyAfter(float waitTime);
};

}  // namespace salvo
