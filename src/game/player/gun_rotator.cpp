#include "game/player/gun_rotator.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"

namespace salvo {

void GunRotator::wake() {
    // The drag reaches this component only through the engine's pointer, which runs once it exists.
    engine().subsystem<Pointer>();
}

void GunRotator::start() {
    RBd = getComponent<RigidBody>();
    zoomCamera = Camera::main();
    if (!RBd) logWarning("GunRotator on '" + object().name() + "' has no rigid body; it will not spin");
}

void GunRotator::physicsStep() {
    if (!Dragging) return;
    Pointer& pointer = engine().subsystem<Pointer>();
    float a = pointer.axis("Mouse X");
    float b = pointer.axis("Mouse Y");
    float step = engine().time().fixedDeltaTime;
    if (RigidBody* body = RBd.get()) {
        body->addTorque(Vec3{0, -1, 0} * a * RotationSpeed * step);
        body->addTorque(Vec3{1, 0, 0} * b * RotationSpeed * step);
    }
    showStoreBars(false);
    if (!zoomBool) {
        zoomBool = true;
        tweenFov(kZoomedFov, kZoomSeconds);
    }
}

void GunRotator::frameStep() {
    // The release is not tied to the model: letting go anywhere ends the drag.
    if (!engine().subsystem<Pointer>().getButtonUp(0) || !Dragging) return;
    Dragging = false;
    showStoreBars(true);
    logInfo("Dragging End");
    tweenFov(kNormalFov, kZoomSeconds);
    zoomBool = false;
}

void GunRotator::GunPurchaseFunction() {
    showStoreBars(false);
    if (!zoomBool) {
        zoomBool = true;
        tweenFov(kZoomedFov, kZoomSeconds);
    }
}

void GunRotator::GunPurchaseFunctionEnd() {
    showStoreBars(true);
    logInfo("Dragging End");
    if (Camera* cam = zoomCamera.get()) {
        // The second leg may run after this model is gone, so it holds only the camera.
        Ref<Camera> camRef = cam;
        Tweens& tweens = engine().subsystem<Tweens>();
        tweens.fieldOfView(*cam, kPunchFov, kPunchSeconds).onComplete([&tweens, camRef] {
            if (Camera* c = camRef.get()) tweens.fieldOfView(*c, kNormalFov, kPunchBackSeconds);
        });
    }
    zoomBool = false;
}

void GunRotator::showStoreBars(bool show) {
    for (const ObjectRef& bar : {buttons, topBar})
        if (SceneObject* o = bar.get()) o->setActive(show);
}

void GunRotator::tweenFov(float fov, float seconds) {
    if (Camera* cam = zoomCamera.get()) engine().subsystem<Tweens>().fieldOfView(*cam, fov, seconds);
}

}  // namespace salvo
