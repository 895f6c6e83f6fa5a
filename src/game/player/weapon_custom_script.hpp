#pragma once
// Per-gun poses of the weapon camera, carried as scene data; nothing reads them.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

struct weaponCameraSetting {
    Vec3 cameraZoomInEulerAngles;
    Vec3 cameraZoomInPosition;
    Vec3 cameraZoomOutEulerAngles;
    Vec3 cameraZoomOutPosition;
    float orthoCamSize = 0;
    std::string gunType = "Pistol_Gun";
    ObjectRef gunModel;
};

class WeaponCustomScript : public Component {
  public:
    std::vector<weaponCameraSetting> weaponCameraSettings;
    // Its start and frame steps do nothing.
    void start() override {}
    void frameStep() override {}
};

}  // namespace salvo
