/*
 * Samples the touch kit once a frame and fills the input record with holds, presses and combined
 * axes. Movement adds buttons to a stick that has passed a radial dead zone, and looking adds the
 * raw swipe to an accelerated stick. Firing is the exception: fireHold is not sampled in the frame
 * step but set and cleared by the two fire button handlers. Those handlers stand back while
 * automatic fire is on.
 */
#include "game/player/input_control.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/scalar.hpp"
#include "game/player/auto_fire.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/touch/touch_input.hpp"

namespace salvo {

namespace {

// One pad axis: hold flags, and a press on the first frame of a continuous deflection.
void padAxis(float a, bool& posHold, bool& negHold, bool& posPress, bool& negPress, bool& posLatch,
             bool& negLatch) {
    // The latch remembers that the axis was already deflected, so a press lasts one frame. For
    // readings 0, 0.4, 0.7, 0 the positive press is false, true, false, false, while the hold is
    // false, true, true, false. A return to exactly 0 rearms both directions.
    if (a > 0) {
        posHold = true;
        negHold = false;
        negLatch = false;
        posPress = !posLatch;
        posLatch = true;
    } else if (a < 0) {
        posHold = false;
        negHold = true;
        posLatch = false;
        negPress = !negLatch;
        negLatch = true;
    } else {
        posHold = negHold = posPress = negPress = posLatch = negLatch = false;
    }
}

}  // namespace

InputControl::InputControl() {
    defineOperation("FireButtonPress", [this] { FireButtonPress(); });
    defineOperation("FireButtonUnPressed", [this] { FireButtonUnPressed(); });
}

void InputControl::start() {
    instance = this;
    registerLink(*this, *this);
    FPSPlayerComponent = getComponent<PlayerController>();
}

Vec2 InputControl::radialDeadzone(Vec2 v) const {
    float m = v.magnitude();
    // Works on the length of the stick vector, so the direction is kept and diagonals are treated
    // like straight pushes. What lies beyond the dead zone is rescaled to start at 0: with
    // deadzone 0.2 a length of 0.6 becomes 0.4 / 0.8 = 0.5. The deadzone must stay below 1,
    // because 1 - deadzone is the divisor.
    if (m < deadzone) return {};
    if (m == 0.0f) return {};  // deadzone 0 and no input
    return v * (1.0f / m) * ((m - deadzone) / (1.0f - deadzone));
}

float InputControl::AccelerateInput(float input) const {
    // The factors 0.125 and 8 cancel, leaving input times its own size: a square curve that keeps
    // the sign and gives fine control near the centre. At a frame time of 1/60 s, 0.5 gives 0.25
    // and -0.5 gives -0.25; longer frames give proportionally more.
    return input * 0.125f * (std::fabs(input) * 8.0f) * engine().time().smoothDeltaTime() * 60.0f;
}

void InputControl::frameStep() {
    PlayerController* player = FPSPlayerComponent.get();
    // Without a player, or during a restart, nothing below runs and the record keeps its last
    // values.
    if (!player || player->restarting) return;
    const TouchInput& in = TouchInput::of(engine());

    leftHold = in.buttonHeld("Left");
    rightHold = in.buttonHeld("Right");
    forwardHold = in.buttonHeld("Forward");
    backHold = in.buttonHeld("Back");
    // Opposite buttons held together cancel to 0.
    moveXButton = (leftHold && !rightHold) ? -1.0f : (rightHold && !leftHold) ? 1.0f : 0.0f;
    moveYButton = (forwardHold && !backHold) ? 1.0f : (backHold && !forwardHold) ? -1.0f : 0.0f;

    moveInput = radialDeadzone({in.axis("Joystick Move X"), in.axis("Joystick Move Y")});
    // The dead zone applies after the acceleration, so it cuts off more of the stick here than for
    // movement. At 60 frames a second with deadzone 0.2, a push of 0.4 along one axis becomes 0.16
    // and is dropped.
    lookInput = radialDeadzone(
        {AccelerateInput(in.axis("Joystick Look X")), AccelerateInput(in.axis("Joystick Look Y"))});

    // A button and the stick can add up past full speed, so 1 + 0.5 is cut to 1, while -1 + 0.4
    // stays -0.6.
    moveX = scalar::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
    moveY = scalar::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);

    lookX = in.axisRaw("Mouse X") + lookInput.x;
    lookY = in.axisRaw("Mouse Y") + lookInput.y;
    tempX = lookX;
    tempY = lookY;

    zoomHold = in.axisRaw("Xbox L Trigger") > 0.1f ? true : in.buttonHeld("Zoom");

    padAxis(in.axis("Xbox Dpad X"), xboxDpadRightHold, xboxDpadLeftHold, xboxDpadRightPress,
            xboxDpadLeftPress, xbdpRstate, xbdpLstate);
    padAxis(in.axis("Xbox Dpad Y"), xboxDpadUpHold, xboxDpadDownHold, xboxDpadUpPress, xboxDpadDownPress,
            xbdpUstate, xbdpDstate);

    mouseWheel = in.axis("Mouse Scroll Wheel");
    zoomPress = in.buttonDown("Zoom");
    reloadPress = in.buttonDown("Reload");
    fireModePress = in.buttonDown("Fire Mode");
    jumpHold = in.buttonHeld("Jump");
    jumpPress = in.buttonDown("Jump");
    crouchHold = in.buttonHeld("Crouch");
    proneHold = in.buttonHeld("Prone");
    sprintHold = in.buttonHeld("Sprint");
    leanLeftHold = in.buttonHeld("Lean Left");
    leanRightHold = in.buttonHeld("Lean Right");
    useHold = in.buttonHeld("Use");
    usePress = in.buttonDown("Use");
    usePressUp = in.buttonUp("Use");
    toggleCameraHold = in.buttonHeld("Toggle Camera");
    toggleCameraDown = in.buttonDown("Toggle Camera");
    grenadeHold = in.buttonHeld("Throw Grenade");
    meleePress = in.buttonDown("Melee Attack");
    flashlightPress = in.buttonDown("Toggle Flashlight");
    holsterPress = in.buttonDown("Holster Weapon");
    dropPress = in.buttonDown("Drop Weapon");
    bulletTimePress = in.buttonDown("Bullet Time");
    deadzonePress = in.buttonDown("Toggle Deadzone Aiming");
    helpPress = in.buttonDown("Help");
    menuPress = in.buttonDown("Main Menu");
    pausePress = in.buttonDown("Pause");
    selectNextPress = in.buttonDown("Select Next Weapon");
    selectPrevPress = in.buttonDown("Select Previous Weapon");
    selectGrenPress = in.buttonDown("Select Next Grenade");
    bool* weap[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                      &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                      &selectWeap8Press, &selectWeap9Press};
    // Index and input name share the number: i = 3 reads "Select Weapon 3" into selectWeap3Press.
    // Weapon 0 is read by itself below.
    for (int i = 1; i <= 9; ++i) *weap[i] = in.buttonDown("Select Weapon " + std::to_string(i));
    selectWeap0Press = in.buttonDown("Select Weapon 0");
}

void InputControl::FireButtonPress() {
    AutoFire* af = AutoFire::instance.get();
    // With automatic fire on, the button leaves fireHold alone; without an AutoFire instance it
    // works as usual.
    if (!af || !af->isautoFire) fireHold = true;
}

void InputControl::FireButtonUnPressed() {
    AutoFire* af = AutoFire::instance.get();
    if (!af || !af->isautoFire) fireHold = false;
}

}  // namespace salvo
