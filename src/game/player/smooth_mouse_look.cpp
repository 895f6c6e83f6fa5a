/*
 * Turns swipes and aim assist into a smoothly eased camera rotation. Both go through RotateCamera,
 * which adds to two stored angles, limits them and eases the transform towards the rotation they
 * describe. The frame step also notes whether the player is swiping, and InjectAutoAim acts only
 * while they are not, so assistance never fights the finger. The base rotation has to be set in
 * start before the first turn.
 */
#include "game/player/smooth_mouse_look.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scalar.hpp"
#include "game/player/input_control.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/touch/touch_input.hpp"

namespace salvo {

namespace {
// Below this time scale the game counts as paused for looking.
constexpr float kLookMinTimeScale = 0.1f;
// Swipes and aim assist are ignored this long after a scene loads.
constexpr double kLookSettleSeconds = 1.0;
constexpr float kSwipeScale = 10.0f;
}  // namespace

void SmoothMouseLook::start() {
    instance = this;
    if (CameraRig* rig = CameraRig::onMainCamera(engine())) playerObj = rig->playerObj;
    if (SceneObject* p = playerObj.get()) {
        InputComponent = p->getComponent<InputControl>();
        FPSPlayerComponent = p->getComponent<PlayerController>();
    }
    // The areas are given as fractions of the screen and scaled in place: x = 0.5 on a width of
    // 1920 becomes 960. A second pass would scale them again.
    for (ScreenRect* r : {&upperTouchArea, &middleTouchArea, &lowerTouchArea}) {
        r->x *= screenWidth;
        r->width *= screenWidth;
        r->y *= screenHeight;
        r->height *= screenHeight;
    }
    if (RigidBody* rb = getComponent<RigidBody>()) rb->setFreezeRotation(true);
    myTransform = &transform();
    resetOrientation();
    sensitivityAmt = sensitivity;
    sensitivity = progress::sensitivity(engine().prefs());
}

void SmoothMouseLook::resetOrientation() {
    SceneObject* parent = object().parent();
    Vec3 e = parent ? parent->transform().eulerAngles() : Vec3{};
    // The parent's roll is dropped so that the view starts level; with no parent the base is no
    // rotation at all.
    originalRotation = Quat::euler(e.x, e.y, 0.0f);
}

void SmoothMouseLook::frameStep() {
    float scale = engine().time().timeScale;
    if (!(scale > kLookMinTimeScale) || !canLookAround) return;
    const TouchInput& in = TouchInput::of(engine());
    float x = in.axisRaw("Mouse X") * kSwipeScale;
    float y = in.axisRaw("Mouse Y") * kSwipeScale;
    // Only the turn is cancelled while this key is held. RotateCamera still runs with zeros, so
    // the view goes on easing to its target.
    if (in.keyHeld(kPrimaryMouseButtonKey)) x = y = 0.0f;
    if (engine().time().timeSinceLevelLoad() > kLookSettleSeconds && scale > kLookMinTimeScale) {
        RotateCamera(x, y);
        useAim = in.axisRaw("Mouse X") == 0.0f && in.axisRaw("Mouse Y") == 0.0f;
    }
}

void SmoothMouseLook::RotateCamera(float x, float y) {
    float scale = engine().time().timeScale;
    rotationX += sensitivityAmt * x * scale;
    rotationY += sensitivityAmt * y * scale;
    // Limiting the stored angles, not just the result, means a swipe past the limit builds up no
    // excess, and swiping back responds at once.
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The target is rebuilt from the base rotation each time, so rounding errors do not pile up in
    // it.
    Quat target = originalRotation * Quat::angleAxis(rotationX, Vec3::up()) *
                  Quat::angleAxis(rotationY, -Vec3::right());
    // The smoothed frame time carries the time scale; dividing by it keeps easing in real time.
    float fraction = scale > 0 ? smoothSpeed * engine().time().smoothDeltaTime() * 30.0f / scale : 0.0f;
    // With smoothSpeed 0.35 and a smoothed frame of 1/60 s at scale 1, the fraction is 0.175. At
    // scale 0.5 that frame counts as 1/120 s, and the division brings it back to 0.175.
    transform().setRotation(slerp(transform().rotation(), target, fraction));
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    // Whole turns are removed before limiting, and fmod keeps the sign: 370 becomes 10 and -370
    // becomes -10.
    angle = std::fmod(angle, 360.0f);
    return scalar::clamp(angle, min, max);
}

void SmoothMouseLook::InjectAutoAim(Vec2 aim) {
    float dt = engine().time().deltaTime();
    // Stored even when the conditions below keep it from being applied.
    LastAimAssist = {aim.x * AutoAimLateralStrength * dt, aim.y * AutoAimVerticalStrength * dt};
    float scale = engine().time().timeScale;
    if (engine().time().timeSinceLevelLoad() > kLookSettleSeconds && scale > kLookMinTimeScale && useAim)
        RotateCamera(LastAimAssist.x, LastAimAssist.y);
}

}  // namespace salvo
