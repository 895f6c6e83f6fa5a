/*
 * Spins the model by torque while Dragging is set and tweens the camera between two fields of
 * view. onPointerDrag raises the flag, physicsStep turns the model and zooms in, and frameStep
 * ends the drag when the button is released. The purchase pair zooms without a drag but shares
 * zoomBool with it.
 */
#include "game/menu/gun_rotator.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"

namespace salvo {

void GunRotator::start() {
    RBd = getComponent<RigidBody>();
    zoomCamera = Camera::main();
}

void GunRotator::showControls(bool on) {
    for (const ObjectRef& o : {buttons, topBar})
        if (SceneObject* s = o.get()) s->setActive(on);
}

void GunRotator::zoomTo(float fov, float seconds) {
    if (Camera* c = zoomCamera.get()) engine().subsystem<Tweens>().fieldOfView(*c, fov, seconds);
}

void GunRotator::zoomIn() {
    // physicsStep comes here on every step of a drag; without this test the tween would be started
    // anew each time.
    if (zoomBool) return;
    zoomBool = true;
    zoomTo(kZoomFov, 0.25f);
}

void GunRotator::physicsStep() {
    if (!Dragging) return;
    Pointer& p = engine().subsystem<Pointer>();
    float a = p.axis("Mouse X");
    float b = p.axis("Mouse Y");
    float dt = engine().time().fixedDeltaTime;
    if (RigidBody* rb = RBd.get()) {
        // An axis value of 0.5 at speed 200000 and a step of 0.02 s gives a torque of 2000.
        rb->addTorque(Vec3{0, -1, 0} * (a * RotationSpeed * dt));
        rb->addTorque(Vec3{1, 0, 0} * (b * RotationSpeed * dt));
    }
    showControls(false);
    zoomIn();
}

void GunRotator::frameStep() {
    if (!engine().subsystem<Pointer>().getButtonUp(0) || !Dragging) return;
    Dragging = false;
    showControls(true);
    logInfo("Dragging End");
    zoomTo(kNormalFov, 0.25f);
    zoomBool = false;
}

void GunRotator::GunPurchaseFunction() {
    showControls(false);
    zoomIn();
}

void GunRotator::GunPurchaseFunctionEnd() {
    showControls(true);
    logInfo("Dragging End");
    Camera* c = zoomCamera.get();
    if (c) {
        // The callback runs after this method has returned, so it holds a Ref and checks that the
        // camera still exists. The view first narrows to 35 and then opens to normal, a quarter of
        // a second in all.
        Ref<Camera> cam(c);
        engine().subsystem<Tweens>().fieldOfView(*c, 35.0f, 0.1f).onComplete([cam] {
            if (Camera* again = cam.get()) Tweens::current().fieldOfView(*again, kNormalFov, 0.15f);
        });
    }
    zoomBool = false;
}

}  // namespace salvo
