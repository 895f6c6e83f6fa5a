#pragma once
// A first-aid item lying in a level. The player walking into it while hurt is healed by a fixed
// amount and the item goes; at full health it only plays its "full" sound and stays (taken later
// on a new entry). It turns to face the player and goes once the mission is completed.
#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/combat/timed_pickup.hpp"

namespace salvo {

class PlayerController;

class HealthPickup : public Component, public TimedPickup {
  public:
    Transform* myTransform = nullptr;  // this object's own transform, valid while it lives
    Ref<PlayerController> FPSPlayerComponent;
    float healthToAdd = 25;
    bool removeOnUse = true;
    AudioClipRef pickupSound;
    AudioClipRef fullSound;
    SpriteRef healthPickupReticle;  // read by nothing; stays: the pickup's authored reticle
    float startTime = 0;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void frameStep() override;
    void PickUpItem(SceneObject& user);
    // Pooled attachments (bullet marks, stuck arrows) survive the pickup's removal.
    void FreePooledObjects();
    Routine DestroyHealth(float waitTime);
    void startTimedRemoval(float seconds) override { startRoutine(DestroyHealth(seconds)); }
};

}  // namespace salvo
