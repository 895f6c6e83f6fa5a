// The touch-control kit: edges of named buttons, smoothed axes and on-screen buttons.
#include "kits/touch/touch_button.hpp"
#include "kits/touch/touch_input.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using TouchKit = testing::EngineTest;

TEST_F(TouchKit, ASourceFeedsOnceAFrameAndEdgesLastOneFrame) {
    int frame = 0;
    auto& in = TouchInput::of(engine());
    // The right side of || runs only after the increment, so the button is fed as held on frames 2
    // and 3 and released on 1 and 4. That gives nothing, down, held, up over the four steps.
    in.setSource([&](TouchInput& t) { t.setButton("Jump", ++frame == 2 || frame == 3); });
    std::vector<std::tuple<bool, bool, bool>> seen;
    for (int i = 0; i < 4; ++i) {
        engine().step();
        seen.emplace_back(in.buttonHeld("Jump"), in.buttonDown("Jump"), in.buttonUp("Jump"));
    }
    using T = std::tuple<bool, bool, bool>;
    EXPECT_EQ(seen, (std::vector<T>{T{false, false, false}, T{true, true, false}, T{true, false, false},
                                    T{false, false, true}}));
    EXPECT_FALSE(in.buttonHeld("Never fed"));
    EXPECT_EQ(in.axis("Never fed"), 0.0f);
}

TEST_F(TouchKit, SmoothedAxisMovesAtItsRateInRealTime) {
    auto& in = TouchInput::of(engine());
    in.setAxisSmoothing("Horizontal", 3.0f);
    in.setAxis("Horizontal", 1.0f);
    // A time scale of 0 stops scaled time, so the axis can only move if smoothing uses unscaled
    // time. Ten frames at 3 per second reach 0.5, which makes a frame 1/60 s; the raw value is at
    // its target all along.
    engine().time().timeScale = 0;
    engine().runFrames(10);
    EXPECT_NEAR(in.axis("Horizontal"), 0.5f, 1e-4);
    EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
}

TEST_F(TouchKit, OnScreenButtonHoldsItsNameAndIgnoresTouchesWhenOff) {
    TouchButton* b = nullptr;
    loadScene([&](Engine& e) {
        b = e.createObject("zoom").addComponent<TouchButton>();
        b->buttonName = "Zoom";
    });
    int presses = 0, releases = 0;
    b->onPress.bind([&] { ++presses; });
    b->onRelease.bind([&] { ++releases; });
    auto& in = TouchInput::of(engine());
    EXPECT_TRUE(b->press());
    // The press becomes a visible edge on the next frame, so a step comes before each edge check.
    engine().step();
    EXPECT_TRUE(in.buttonDown("Zoom"));
    b->object().setActive(false);  // a button that goes away lifts the finger
    engine().step();
    EXPECT_TRUE(in.buttonUp("Zoom"));
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(b->press());
    b->object().setActive(true);
    // The object is active again here, so the disabled component alone makes the next press fail.
    // The final count of 1 shows that neither refused press fired onPress.
    b->setEnabled(false);
    EXPECT_FALSE(b->press());
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace salvo
