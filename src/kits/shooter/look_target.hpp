#pragma once
// The look component the sights component writes while zooming.
#include "engine/component.hpp"

namespace salvo {

class LookSensitivityTarget {
  public:
    virtual ~LookSensitivityTarget() = default;
    // The player's chosen sensitivity.
    virtual float lookSensitivity() const = 0;
    // The factor the look step multiplies input by.
    virtual void setLookSensitivityAmt(float amt) = 0;
};

}  // namespace salvo
