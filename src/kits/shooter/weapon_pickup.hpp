#pragma once
// A gun lying on the ground. The player walking into it takes the gun (it becomes the current
// weapon, with a full magazine). It removes itself after a given time, or in the first frame the
// mission is completed.
#include "engine/component.hpp"
#include "kits/combat/timed_pickup.hpp"

namespace salvo {

class WeaponPickup : public Component, public TimedPickup {
  public:
    int weaponNumber = 0;  // the gun it gives, in store order
    bool removeOnUse = true;
    // Joins the engine's list of timed pickups, which the game's tools walk instead of the scene.
    void wake() override;
    void frameStep() override;
    void onTriggerEnter(Collider& other) override;
    void DestroyWeapon(float waitTime);
    void startTimedRemoval(float seconds) override { DestroyWeapon(seconds); }

  private:
    Routine destroyAfter(float waitTime);
};

}  // namespace salvo
