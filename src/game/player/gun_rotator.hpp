#pragma once
// A gun model of the store: dragging it spins it and zooms the menu camera in; the store also
// zooms around a purchase. Idle -> dragging (zoomed on the first spin) -> idle on release;
// idle -> zoomed by a purchase -> idle by GunPurchaseFunctionEnd.
#include "engine/component.hpp"
#include "engine/system/pointer.hpp"

namespace salvo {

class Camera;
class RigidBody;

class GunRotator : public Component, public PointerDragHandler {
  public:
    static constexpr float kZoomedFov = 45.0f;
    static constexpr float kNormalFov = 60.0f;
    static constexpr float kZoomSeconds = 0.25f;
    // The purchase ends with a short punch in before zooming back out.
    static constexpr float kPunchFov = 35.0f;
    static constexpr float kPunchSeconds = 0.1f;
    static constexpr float kPunchBackSeconds = 0.15f;

    float RotationSpeed = 200000.0f;
    bool Dragging = false;
    bool zoomBool = false;
    Ref<RigidBody> RBd;
    ObjectRef buttons;  // authored
    ObjectRef topBar;   // authored
    Ref<Camera> zoomCamera;

    void wake() override;
    void start() override;
    void frameStep() override;
    void physicsStep() override;
    void onPointerDrag() override { Dragging = true; }

    void GunPurchaseFunction();
    void GunPurchaseFunctionEnd();

  private:
    void showStoreBars(bool show);
    void tweenFov(float fov, float seconds);
};

}  // namespace salvo
