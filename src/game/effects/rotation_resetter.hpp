#pragma once
// Puts its object back to a set place, upright, whenever it is shown, and upright when hidden.
#include "engine/component.hpp"
#include "engine/quat.hpp"
#include "engine/vec.hpp"

namespace salvo {

class RotationResetter : public Component {
  public:
    Quat Rotation;  // authored; the reset always uses the identity
    Vec3 position;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace salvo
