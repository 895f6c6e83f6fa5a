#pragma once
// An animated size offset for the orthographic camera that draws the held weapon: the camera's
// size is the size captured when enabled plus `multiplier`, and goes back when disabled.
#include "engine/component.hpp"

namespace salvo {

class Camera;

class WeaponCameraAnimation : public Component {
  public:
    float multiplier = 0;  // animated
    float initialCameraOrthoSize = 0;
    Ref<Camera> weaponCamera;  // authored

    void onEnable() override;
    void lateFrameStep() override;
    void onDisable() override;
};

}  // namespace salvo
