#pragma once
// On each gun model of the store: dragging the model spins it and zooms the menu camera in; the
// store zooms in around a purchase and out again after it.
#include "engine/component.hpp"
#include "engine/system/pointer.hpp"

namespace salvo {

class Camera;
class RigidBody;

class GunRotator : public Component, public PointerDragHandler {
  public:
    float RotationSpeed = 200000.0f;
    bool Dragging = false;
    bool zoomBool = false;
    Ref<RigidBody> RBd;
    ObjectRef buttons, topBar;
    Ref<Camera> zoomCamera;

    static constexpr float kNormalFov = 60.0f;
    static constexpr float kZoomFov = 45.0f;

    void start() override;
    void frameStep() override;
    void physicsStep() override;
    void onPointerDrag() override { Dragging = true; }

    void GunPurchaseFunction();
    void GunPurchaseFunctionEnd();

  private:
    void showControls(bool on);
    void zoomTo(float fov, float seconds);
    void zoomIn();
};

}  // namespace salvo
