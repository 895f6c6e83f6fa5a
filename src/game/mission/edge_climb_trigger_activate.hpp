#pragma once
// A trigger that arms another trigger, whatever enters it.
#include "engine/component.hpp"

namespace salvo {

class BoxCollider;

class EdgeClimbTriggerActivate : public Component {
  public:
    Ref<BoxCollider> triggerToActivate;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace salvo
