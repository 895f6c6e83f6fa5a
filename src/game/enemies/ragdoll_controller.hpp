#pragma once
// The soldier's ragdoll: its body parts' rigid bodies, kinematic while the animator poses them.
#include "engine/component.hpp"

namespace salvo {

class RagdollController : public Component {
  public:
    // Every rigid body below this object becomes simulated.
    void EnableRagdoll();
    // Every rigid body below this object follows its transform again.
    void DisableRagdoll();
    bool ragdollOn() const { return on_; }

  private:
    void setSimulated(bool on);
    bool on_ = false;
};

}  // namespace salvo
