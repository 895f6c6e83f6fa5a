#pragma once
// A thrown grenade: when its fuse runs out it deals its explosive its remaining hit points + 1,
// which detonates it.
#include "engine/component.hpp"

namespace salvo {

class ThrownGrenade : public Component {
  public:
    float fuseTime = 2.5f;
    bool fuseDone = false;
    void start() override;

  private:
    Routine fuse();
};

}  // namespace salvo
