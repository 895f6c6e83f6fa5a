// The look gain on the real mission scenes: the chosen sensitivity times the zoom factor (1 when not
// zoomed), from the first frame, after the pause screen's slider and with the sidearm.
#include "game/player/auto_aim_assist.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/touch/touch_input.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

constexpr float kSwipe = 0.01f;
constexpr float kSwipeScale = 10.0f;  // degrees per unit of swipe at gain 1
constexpr float kFirstRunSensitivity = 0.3f;
constexpr float kM4ZoomFactor = 0.5f;

class LookGain : public testing::MissionTest {
  protected:
    // Mission 4 (no intro) with gun `gun`, past the look control's first second, aim assist off so
    // only the swipe turns the view.
    void play(int gun) {
        engine().prefs().setInt(pref_keys::SelectedGun, gun);
        startMission(4);
        engine().runSeconds(1.05);
        AutoAimAssist::Instance->updateAim = false;
    }
    // The factor one frame of swipe was multiplied by.
    float gain() {
        SmoothMouseLook* look = SmoothMouseLook::instance.get();
        float before = look->rotationX;
        touch().setAxis("Mouse X", kSwipe);
        engine().step();
        touch().setAxis("Mouse X", 0.0f);
        return (look->rotationX - before) / (kSwipe * kSwipeScale * engine().time().timeScale);
    }
    void zoom(bool held) {
        touch().setButton("Zoom", held);
        engine().runFrames(2);
    }
    TouchInput& touch() { return TouchInput::of(engine()); }
};

TEST_F(LookGain, TheStoredSensitivityTurnsTheViewFromTheFirstFrameAndThroughZoom) {
    play(1);
    EXPECT_NEAR(gain(), kFirstRunSensitivity, 1e-4f) << "before any zoom";
    zoom(true);
    EXPECT_NEAR(gain(), kFirstRunSensitivity * kM4ZoomFactor, 1e-4f) << "zoomed";
    zoom(false);
    EXPECT_NEAR(gain(), kFirstRunSensitivity, 1e-4f) << "after the zoom";
}

TEST_F(LookGain, ThePauseSlidersSensitivityActsOnTheFirstFrameAfterResumingZoomedOrNot) {
    play(1);
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "not zoomed");
        float chosen = zoomed ? 0.8f : 0.6f;
        if (zoomed) zoom(true);
        gm().gamePlayPanel->findChild("PauseButton")->getComponent<Button>()->press();
        SceneObject* pause = engine().findObject("PauseScreen");
        ASSERT_TRUE(pause && pause->activeSelf());
        engine().runFrames(3);  // the panel shows the stored value first
        pause->findChild("SettingsPanel")
            ->findChild("SensitivitySlider")
            ->getComponent<Slider>()
            ->setValue(chosen);
        pause->findChild("ResumeButton")->getComponent<Button>()->press();
        EXPECT_FLOAT_EQ(engine().prefs().getFloat(pref_keys::Sensitivity), chosen);
        EXPECT_NEAR(gain(), chosen * (zoomed ? kM4ZoomFactor : 1.0f), 1e-4f);
    }
}

TEST_F(LookGain, TheSidearmTurnsAtTheStoredSensitivity) {
    play(0);
    EXPECT_NEAR(gain(), kFirstRunSensitivity, 1e-4f);
    zoom(true);
    EXPECT_NEAR(gain(), kFirstRunSensitivity, 1e-4f) << "the sidearm has no zoom";
}

}  // namespace
}  // namespace salvo
