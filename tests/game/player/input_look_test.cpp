// The input record and the look control, fed through the touch-control kit as a player would.
#include <cmath>

#include "engine/scalar.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/input_control.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/touch/touch_button.hpp"
#include "kits/touch/touch_input.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Steps a player object, its camera child, a fire button and automatic fire through scripted touch
// input, then reads the input record and the look angles. Each test writes buttons, axes or keys
// into the touch input, steps the engine so the components pick them up, and checks the fields
// left behind. A written value stays in force until it is written again, so tests set an axis back
// to zero when they want a one-frame swipe. The fire button is the exception to stepping, since
// its bound callbacks change the record at once.
class InputRig : public testing::EngineTest {
  protected:
    InputControl* input = nullptr;
    PlayerController* player = nullptr;
    SmoothMouseLook* look = nullptr;
    TouchButton* fireButton = nullptr;
    AutoFire* autoFire = nullptr;

    void SetUp() override {
        loadScene([this](Engine& e) {
            auto& p = e.createObject("Player");
            player = p.addComponent<PlayerController>();
            input = p.addComponent<InputControl>();
            auto& cam = e.createObject("MainCamera", &p);
            cam.setTag("MainCamera");
            cam.transform().setLocalPosition({0, 1.6f, 0});
            // The rig's link to the player is set by hand, whereas the look component is left to
            // find its player and input record itself, which a later test checks.
            cam.addComponent<CameraRig>()->playerObj = &p;
            look = cam.addComponent<SmoothMouseLook>();
            auto& fb = e.createObject("FireButton");
            fireButton = fb.addComponent<TouchButton>();
            fireButton->onPress.bind(*input, [this] { input->FireButtonPress(); });
            fireButton->onRelease.bind(*input, [this] { input->FireButtonUnPressed(); });
            autoFire = e.createObject("AutoFire").addComponent<AutoFire>();
        });
        // With no source attached, the values the tests write are the ones the components read.
        touch().setSource(nullptr);
    }
    TouchInput& touch() { return TouchInput::of(engine()); }
};

// Opposite buttons cancel out, and a button together with a full stick still gives 1, not 2. The
// stick values fit a dead zone of 0.2 with the rest stretched back to the full range: 0.6 gives
// (0.6 − 0.2) / 0.8 = 0.5, while 0.2 lies on the edge and gives 0.
TEST_F(InputRig, DirectionButtonsAndMoveStickWithTheDeadZone) {
    struct Case {
        bool left, right;
        float stickX;
        float moveX;
    };
    for (auto [left, right, stickX, expect] :
         {Case{true, true, 0.1f, 0.0f}, Case{false, true, 1.0f, 1.0f}, Case{false, false, 0.6f, 0.5f},
          Case{true, false, 0.0f, -1.0f}, Case{false, false, 0.2f, 0.0f}}) {
        touch().setButton("Left", left);
        touch().setButton("Right", right);
        touch().setAxis("Joystick Move X", stickX);
        engine().step();
        EXPECT_NEAR(input->moveX, expect, 1e-5) << left << right << " stick " << stickX;
    }
    // The last case leaves both buttons up and the stick inside the dead zone, so no hold may
    // remain from the earlier cases.
    EXPECT_FALSE(input->firePress);
    EXPECT_FALSE(input->moveHold);
    EXPECT_FALSE(input->fireBtn);
}

TEST_F(InputRig, LookStickSquareCurveBeforeTheDeadZone) {
    engine().runFrames(30);  // settle the smoothed frame time at 1/60 s
    touch().setAxis("Joystick Look X", 0.5f);
    engine().step();
    EXPECT_NEAR(input->lookInput.x, 0.0625f, 1e-4);
    touch().setAxis("Joystick Look X", 0.4f);
    engine().step();
    EXPECT_EQ(input->lookInput.x, 0.0f);
    // The look stick still stands at 0.4, which the curve turns into 0, so the whole 0.3 in lookX
    // comes from the swipe axis.
    touch().setAxis("Mouse X", 0.3f);
    engine().step();
    EXPECT_NEAR(input->lookX, 0.3f, 1e-6);
    EXPECT_NEAR(InputControl::tempX, 0.3f, 1e-6);
}

TEST_F(InputRig, PadPressLatchesOnTheFirstFrameOfADeflection) {
    std::vector<bool> presses;
    // Traced: the first 1 is a press, the next two are a hold, 0 releases, and 1 presses again.
    // Going straight from 1 to −1 counts as a new press on the left side in that same frame, and
    // the second −1 is a hold.
    for (float a : {1.f, 1.f, 1.f, 0.f, 1.f, -1.f, -1.f}) {
        touch().setAxis("Xbox Dpad X", a);
        engine().step();
        // Reads the field of the side being pushed; a centred axis is recorded as false without
        // looking at either field.
        presses.push_back(a > 0 ? input->xboxDpadRightPress : a < 0 ? input->xboxDpadLeftPress : false);
    }
    EXPECT_EQ(presses, (std::vector<bool>{true, false, false, false, true, true, false}));
    EXPECT_TRUE(input->xboxDpadRightPress)
        << "the side left keeps its last press value until the axis returns to 0";
}

// Press fields are true for the one frame in which the button goes down, hold fields for as long
// as it stays down, and the up field on the frame of release.
TEST_F(InputRig, ButtonEdgesAndZoomTrigger) {
    touch().setButton("Reload", true);
    touch().setButton("Use", true);
    engine().step();
    EXPECT_TRUE(input->reloadPress);
    EXPECT_TRUE(input->usePress);
    // Nothing has changed since the last step, so this frame tells the edge from the hold.
    engine().step();
    EXPECT_FALSE(input->reloadPress);
    EXPECT_TRUE(input->useHold);
    touch().setButton("Use", false);
    engine().step();
    EXPECT_TRUE(input->usePressUp);
    // The trigger is an axis, and half travel is already enough to count as holding zoom.
    touch().setAxis("Xbox L Trigger", 0.5f);
    engine().step();
    EXPECT_TRUE(input->zoomHold);
    touch().setButton("Select Weapon 3", true);
    engine().step();
    EXPECT_TRUE(input->selectWeap3Press);
}

// No engine step runs here: press and release call the bound handlers directly, so the result can
// be read straight after each.
TEST_F(InputRig, FireButtonHoldsFireOnlyWithAutomaticFireOff) {
    autoFire->isautoFire = false;
    fireButton->press();
    EXPECT_TRUE(input->fireHold);
    fireButton->release();
    EXPECT_FALSE(input->fireHold);
    autoFire->isautoFire = true;
    input->fireHold = true;  // automatic fire's ray holds it
    fireButton->press();
    fireButton->release();
    EXPECT_TRUE(input->fireHold) << "with automatic fire on the button changes nothing";
}

// While restarting is set, the step leaves the record as it was: moveY stays 1 with Forward
// already up, Jump goes unnoticed, and the hand-set fireHold survives. The first step after the
// flag clears reads the current buttons again.
TEST_F(InputRig, RestartingFreezesEveryField) {
    touch().setButton("Forward", true);
    engine().step();
    input->fireHold = true;
    player->restarting = true;
    touch().setButton("Forward", false);
    touch().setButton("Jump", true);
    engine().runFrames(3);
    EXPECT_EQ(input->moveY, 1.0f);
    EXPECT_FALSE(input->jumpHold);
    EXPECT_TRUE(input->fireHold);
    player->restarting = false;
    engine().step();
    EXPECT_EQ(input->moveY, 0.0f);
    EXPECT_TRUE(input->jumpHold);
}

// The two sensitivities are separate fields: the configured 4 drives the turning, and the stored
// one reads 0 here because the store has no such key.
TEST_F(InputRig, LookStartsFromTheConfiguredSensitivityThenLoadsTheStoredOne) {
    engine().step();
    EXPECT_EQ(look->sensitivityAmt, 4.0f);
    EXPECT_EQ(look->sensitivity, 0.0f) << "no stored Sensitivity in this store";
    EXPECT_EQ(look->playerObj.get(), &player->object());
    EXPECT_EQ(look->InputComponent.get(), input);
}

TEST_F(InputRig, SwipesAreIgnoredInTheFirstSecondAndWhilePaused) {
    touch().setAxis("Mouse X", 0.1f);
    // Stops short of one second, so the swipe held throughout must not have turned the view; the
    // 0.2 s run below crosses the limit.
    engine().runSeconds(0.9);
    EXPECT_EQ(look->rotationX, 0.0f);
    engine().runSeconds(0.2);
    EXPECT_GT(look->rotationX, 0.0f);
    float before = look->rotationX;
    engine().time().timeScale = 0;
    engine().runFrames(10);
    EXPECT_EQ(look->rotationX, before);
    look->InjectAutoAim({0.01f, 0.0f});
    EXPECT_EQ(look->rotationX, before) << "no aim-assist correction while paused";
}

// Whole turns are taken off before the limits apply: 370 − 360 = 10 lies inside ±360, while 100
// needs no wrapping and is cut to the pitch limit of 85.
TEST_F(InputRig, ClampWrapsYawAndHoldsPitch) {
    EXPECT_NEAR(SmoothMouseLook::ClampAngle(370, -360, 360), 10, 1e-4);
    EXPECT_NEAR(SmoothMouseLook::ClampAngle(-370, -360, 360), -10, 1e-4);
    EXPECT_NEAR(SmoothMouseLook::ClampAngle(100, -85, 85), 85, 1e-4);
}

TEST_F(InputRig, SwipeTurnsRightAndUpAndEasesTowardsTheTarget) {
    engine().runSeconds(1.05);
    touch().setAxis("Mouse X", 0.05f);  // 0.05 × 10 × 4 = 2° a frame
    engine().step();
    // Without this reset each later frame would add another 2° and the target would not stay at 2.
    touch().setAxis("Mouse X", 0.0f);
    EXPECT_NEAR(look->rotationX, 2.0f, 1e-4);
    EXPECT_FALSE(look->useAim);
    // Each frame closes about 0.175 of the gap, so after 60 frames the remainder, about 0.825 to
    // the power 60, is far below the tolerance used here.
    engine().runFrames(60);
    EXPECT_TRUE(look->useAim);
    Vec3 f = look->transform().forward();
    EXPECT_GT(f.x, 0.0f) << "positive x turns right";
    // The angle of the forward vector around the vertical axis, measured from z towards x, is the
    // yaw in degrees.
    EXPECT_NEAR(std::atan2(f.x, f.z) * scalar::kRad2Deg, 2.0f, 0.05f);
    touch().setAxis("Mouse Y", 0.05f);
    engine().runFrames(30);
    EXPECT_GT(look->transform().forward().y, 0.0f) << "positive y looks up";
}

// The turn scales with game time: 0.05 × 10 × 4 × 0.5 = 1° instead of 2°.
TEST_F(InputRig, HalfTimeScaleHalvesTheAngleButKeepsTheEasingRate) {
    engine().runSeconds(1.05);
    engine().time().timeScale = 0.5f;
    engine().runFrames(30);  // let the smoothed frame time follow the scale
    touch().setAxis("Mouse X", 0.05f);
    engine().step();
    touch().setAxis("Mouse X", 0.0f);
    EXPECT_NEAR(look->rotationX, 1.0f, 1e-4);
    // Per frame the view closes 0.175 of the gap at scale 0.5 as at scale 1.
    float yaw1 = look->transform().eulerAngles().y;
    // The gap was 1°, so after a single easing step the yaw stands near 0.175°.
    EXPECT_NEAR(yaw1, 0.175f, 0.01f);
}

// The held button blocks the turn itself, but useAim still goes false because the axis is not
// zero.
TEST_F(InputRig, HeldPrimaryButtonAddsNoSwipeButUseAimFollowsTheAxes) {
    engine().runSeconds(1.05);
    touch().setKey(kPrimaryMouseButtonKey, true);
    touch().setAxis("Mouse Y", 0.3f);
    engine().step();
    EXPECT_EQ(look->rotationY, 0.0f);
    EXPECT_FALSE(look->useAim);
    look->InjectAutoAim({0.0f, 0.001f});
    EXPECT_EQ(look->rotationY, 0.0f) << "a swiping frame applies no correction";
    // The correction is recorded even though it was not applied: 0.001 × 10000 × 1/60 s is about
    // 0.167.
    EXPECT_NEAR(look->LastAimAssist.y, 0.001f * 10000 / 60, 1e-3);
}

}  // namespace
}  // namespace salvo
