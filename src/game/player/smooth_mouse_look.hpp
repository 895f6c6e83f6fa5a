#pragma once
// Turns the player's view from the look swipe, clamped and eased; the one entry point through
// which aim assist turns the view.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/quat.hpp"
#include "engine/vec.hpp"
#include "kits/shooter/look_target.hpp"

namespace salvo {

class InputControl;
class PlayerController;
class Slider;

// A rectangle in screen fractions (converted to pixels at start).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class SmoothMouseLook : public Component, public LookSensitivityTarget {
  public:
    static inline EngineLocal<Ref<SmoothMouseLook>> instance;
    // Screen size used to convert the touch areas to pixels.
    static inline EngineLocal<float> screenWidth{1920.0f};
    static inline EngineLocal<float> screenHeight{1080.0f};

    Ref<Slider> sensitivitySlider;
    Ref<InputControl> InputComponent;
    ObjectRef playerObj;
    Ref<PlayerController> FPSPlayerComponent;
    float sensitivity = 4.0f;
    float sensitivityAmt = 4.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -85.0f;
    float maximumY = 85.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    Quat xQuaternion;
    Quat yQuaternion;
    float inputY = 0.0f;
    float horizontalDelta = 0.0f;
    float smoothSpeed = 0.35f;
    float playerMovedTime = 0.0f;
    Quat originalRotation;
    Transform* myTransform = nullptr;  // this object's own transform, valid while it lives
    float recoilX = 0.0f;
    float recoilY = 0.0f;
    bool dzAiming = false;
    bool invertVerticalLook = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;
    ScreenRect upperTouchArea{0.0f, 0.4f, 1.0f, 0.6f};
    ScreenRect middleTouchArea{0.35f, 0.0f, 0.5f, 1.0f};
    ScreenRect lowerTouchArea{0.35f, 0.0f, 0.5f, 1.0f};
    bool canLookAround = true;
    bool useAim = false;
    Vec2 LastAimAssist;
    float AutoAimLateralStrength = 10000.0f;
    float AutoAimVerticalStrength = 10000.0f;

    void start() override;
    void frameStep() override;
    void RotateCamera(float x, float y);
    static float ClampAngle(float angle, float min, float max);
    void InjectAutoAim(Vec2 aim);

    // Called after the player's start pose changes, so the view starts from it.
    void resetOrientation();

    // The sights component writes the working factor from the chosen sensitivity.
    float lookSensitivity() const override { return sensitivity; }
    void setLookSensitivityAmt(float amt) override { sensitivityAmt = amt; }
};

}  // namespace salvo
