#pragma once
// Hides its object a set time after it is shown, when the flag is set.
#include "engine/component.hpp"

namespace salvo {

class AutoDeactive : public Component {
  public:
    float AutoDeactiveTime = 0.0f;  // seconds of game time
    bool AutoDeactived = false;

    AutoDeactive();
    void onEnable() override;
    void DeactivateObject();
};

}  // namespace salvo
