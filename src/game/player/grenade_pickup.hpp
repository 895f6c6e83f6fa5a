#pragma once
// A grenade lying in a level: the player touching it gets one more grenade from the mission
// controller. It turns to face the player and goes once the mission is completed.
#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "kits/combat/timed_pickup.hpp"

namespace salvo {

class PlayerController;

class GrenadePickup : public Component, public TimedPickup {
  public:
    Transform* myTransform = nullptr;  // this object's own transform, valid while it lives
    bool removeOnUse = true;
    float removeTime =
        0;  // read by nothing; stays: an authored field of the pickup (its removal is timed by TimedPickup)
    float startTime = 0;
    AudioClipRef pickupSound;
    Ref<PlayerController> FPSPlayerComponent;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void frameStep() override;
    void PickUpItem();
    void RemovePickup();
    Routine DestroyWeapon(float waitTime);
    void startTimedRemoval(float seconds) override { startRoutine(DestroyWeapon(seconds)); }
};

}  // namespace salvo
