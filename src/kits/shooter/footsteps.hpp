#pragma once
// The footstep component: counts steps while the player walks and drives the crosshair's spread
// (in when walking starts, out when it stops).
#include "engine/component.hpp"

namespace salvo {

class CrosshairTarget {
  public:
    virtual ~CrosshairTarget() = default;
    virtual void AnimateIN() = 0;
    virtual void AnimateOUT() = 0;
};

class Footsteps : public Component {
  public:
    Ref<Component> crosshair;  // authored: a component that is a CrosshairTarget
    float stepInterval = 0.45f;
    bool walking = false;
    int steps = 0;
    void frameStep() override;

  private:
    float sinceStep_ = 0;
};

}  // namespace salvo
