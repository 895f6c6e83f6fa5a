#pragma once
// Offsets written by animation clips and read by the camera rig, the sights and the weapons: the
// camera's position and angle, the weapon's position and angle.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class CamAndWeapAnims : public Component {
  public:
    Vec3 camPosAnim;
    Vec3 camAngleAnim;
    Vec3 weapPosAnim;
    Vec3 weapAngleAnim;
};

}  // namespace salvo
