// Tweens: every kind reaches its end value, eases, callbacks, game and real time, kill, restart.
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Gives each test a panel with a rect and an image, and a fixed frame of 0.1 s. Frame counts in
// the tests follow from that: a 0.2 s tween needs two frames. The pointers belong to the scene's
// objects and must not be used once the panel is destroyed.
class Tweening : public testing::EngineTest {
  protected:
    SceneObject* o_ = nullptr;
    RectTransform* rect_ = nullptr;
    Image* image_ = nullptr;
    void SetUp() override {
        loadScene([this](Engine& e) {
            o_ = &e.createObject("panel");
            rect_ = o_->addComponent<RectTransform>();
            image_ = o_->addComponent<Image>();
        });
        engine().setFrameTime(0.1f);
    }
    Tweens& tweens() { return engine().subsystem<Tweens>(); }
};

TEST_F(Tweening, EveryKindReachesItsEndValue) {
    auto* group = o_->addComponent<CanvasGroup>();
    auto* slider = o_->addComponent<Slider>();
    auto* bar = o_->addComponent<Scrollbar>();
    auto* text = o_->addComponent<Text>();
    auto* cam = engine().createObject("cam").addComponent<Camera>();
    float free = 3;
    // Starting values are nonzero so that a tween of one axis which overwrote the other would show
    // up.
    rect_->anchoredPosition = {5, 6};
    auto& rx = engine().createObject("x").addComponent<RectTransform>()->anchoredPosition;
    rx = {1, 2};
    auto* rxRect = engine().findObject("x")->getComponent<RectTransform>();
    auto& ry = engine().createObject("y");
    auto* ryRect = ry.addComponent<RectTransform>();
    ryRect->anchoredPosition = {7, 8};

    // 0.55 s is not a whole number of frames, so the last step overshoots the duration and the
    // value must still stop exactly at the end.
    tweens().anchorPos(*rect_, {0, 250}, 0.55f);
    tweens().anchorPosX(*rxRect, -55, 0.2f);
    tweens().anchorPosY(*ryRect, 55, 0.2f);
    tweens().scale(*o_, 2.0f, 0.3f);
    tweens().fade(*image_, 0.25f, 0.3f);
    tweens().fade(*group, 0, 0.3f);
    tweens().fade(*text, 0.5f, 0.3f);
    // The longest of the set at 1 s: ten frames, which the 3 + 8 frames run below cover with one
    // to spare.
    tweens().value(*slider, 1, 1);
    tweens().value(*bar, 0.75f, 0.3f);
    tweens().fieldOfView(*cam, 30, 0.5f);
    tweens().fillAmount(*image_, 0.5f, 0.3f);
    // The general form works through a getter and a setter. Both refer to a local, which has to
    // outlive the tween.
    tweens().to([&] { return free; }, [&](float v) { free = v; }, 10, 0.4f);
    // The same object as ryRect, whose anchored y is being tweened too. Both end values are
    // checked, so neither tween may disturb the other.
    tweens().move(ry, {1, 2, 3}, 0.2f);
    engine().runFrames(3);
    EXPECT_EQ(rxRect->anchoredPosition, Vec2(-55, 2));  // y kept
    EXPECT_EQ(ryRect->anchoredPosition, Vec2(7, 55));   // x kept
    EXPECT_EQ(ry.transform().position(), Vec3(1, 2, 3));
    engine().runFrames(8);
    EXPECT_EQ(rect_->anchoredPosition, Vec2(0, 250));
    EXPECT_EQ(o_->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(image_->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 30.0f);
    EXPECT_FLOAT_EQ(image_->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(free, 10.0f);
    EXPECT_EQ(tweens().activeCount(), 0u);  // completed tweens are discarded by default
}

TEST_F(Tweening, EasesStartAtZeroEndAtOneAndShapeTheWay) {
    // The bound is the InOutFlash enumerator, so an ease declared after it would go unchecked here
    // and in the next test.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(easeName(e));
        EXPECT_FLOAT_EQ(evaluateEase(e, 0), 0.0f);
        EXPECT_FLOAT_EQ(evaluateEase(e, 1), 1.0f);
        // Between the ends only finiteness is required, since some curves leave the 0..1 range on
        // the way.
        for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_TRUE(std::isfinite(evaluateEase(e, t)));
    }
    EXPECT_FLOAT_EQ(evaluateEase(Ease::Linear, 0.3f), 0.3f);
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_LT(evaluateEase(Ease::InElastic, 0.9f), 0.0f);  // the elastic wind-up dips below the start
    // One flash: at the end a third of the way, back at the start at two thirds.
    EXPECT_NEAR(evaluateEase(Ease::Flash, 1.0f / 3), 1.0f, 1e-5);
    EXPECT_NEAR(evaluateEase(Ease::Flash, 2.0f / 3), 0.0f, 1e-5);
}

TEST_F(Tweening, ATweenWithEachEaseFollowsItsCurveAndEndsExactly) {
    const int n = static_cast<int>(Ease::InOutFlash) + 1;
    // Sized up front and indexed by a captured copy of i, so each setter writes its own slot.
    std::vector<float> v(n, 0.0f);
    for (int i = 0; i < n; ++i)
        tweens()
            .to([] { return 0.0f; }, [&v, i](float x) { v[i] = x; }, 7, 0.4f)
            .setEase(static_cast<Ease>(i));
    // One frame of 0.1 s out of 0.4 s puts every tween at progress 0.25.
    engine().runFrames(1);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(v[i], 7 * evaluateEase(static_cast<Ease>(i), 0.25f), 1e-4)
            << easeName(static_cast<Ease>(i));
    engine().runFrames(3);
    // Exact equality on purpose: the final write must be the end value itself, not a sum with
    // rounding left in it.
    for (int i = 0; i < n; ++i) EXPECT_EQ(v[i], 7.0f) << easeName(static_cast<Ease>(i));
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndTweensAdvanceByTheFramesGameTime) {
    rect_->anchoredPosition = {0, 0};
    tweens().anchorPosX(*rect_, 100, 1);
    auto& lin = tweens().anchorPosY(*rect_, 100, 1).setEase(Ease::Linear);
    EXPECT_EQ(lin.ease(), Ease::Linear);
    engine().runFrames(5);
    // Half way through, OutQuad gives 0.75 and linear gives 0.5. Both tweens write the same
    // vector, so this also shows that each leaves the other's axis alone.
    EXPECT_NEAR(rect_->anchoredPosition.x, 75, 1e-3);
    EXPECT_NEAR(rect_->anchoredPosition.y, 50, 1e-3);
}

TEST_F(Tweening, TimeScaleHoldsOrSlowsGameTimeTweensAndRealTimeOnesIgnoreIt) {
    struct Case {
        float scale;
        bool real;
        float after5Frames;  // linear 0 -> 1 over 1 s, 0.1 s frames
    };
    // With scale 0.5, five frames make 5 * 0.1 * 0.5 = 0.25 s of game time, while a real-time
    // tween still sees 0.5 s.
    for (Case c : {Case{1, false, 0.5f}, Case{0, false, 0}, Case{0.5f, false, 0.25f}, Case{0, true, 0.5f},
                   Case{0.5f, true, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " real " << c.real);
        float v = 0;
        engine().time().timeScale = c.scale;
        auto& t = tweens().to([&] { return 0.0f; }, [&](float x) { v = x; }, 1, 1).setEase(Ease::Linear);
        t.setIgnoreTimeScale(c.real);
        engine().runFrames(5);
        EXPECT_NEAR(v, c.after5Frames, 1e-4);
        tweens().killAll();
        // A killed tween is swept in the next frame. Its setter refers to this pass's v, so it has
        // to be gone before v leaves scope.
        engine().step();
    }
}

TEST_F(Tweening, CallbacksDelayAndLoops) {
    std::vector<std::string> trace;
    float v = 0;
    // A 0.3 s delay and then 0.2 s of motion: nothing after two frames, started by the fourth,
    // complete by the sixth.
    tweens()
        .to([&] { return v; }, [&](float x) { v = x; }, 1, 0.2f)
        .setDelay(0.3f)
        .onStart([&] { trace.push_back("start"); })
        .onComplete([&] { trace.push_back("complete"); });
    engine().runFrames(2);
    EXPECT_TRUE(trace.empty());
    engine().runFrames(2);  // the delay ends in the 3rd frame; start fires once
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    engine().runFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete"}));

    int completes = 0;
    auto& yoyo = tweens()
                     .to([&] { return 0.0f; }, [&](float x) { v = x; }, 1, 0.2f)
                     .setEase(Ease::Linear)
                     .setLoops(2, LoopType::Yoyo)
                     .onComplete([&] { ++completes; });
    // Taken while the tween is alive. The reference is no use after the tween is discarded, but
    // the handle can still be looked up and then finds null.
    Handle h = yoyo.handle();
    engine().runFrames(2);
    EXPECT_NEAR(v, 1, 1e-5);
    engine().runFrames(1);
    EXPECT_NEAR(v, 0.5f, 1e-5);
    engine().runFrames(1);
    EXPECT_NEAR(v, 0, 1e-5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().find(h), nullptr);
}

TEST_F(Tweening, ACompletionCallbackCanChainTheNextTween) {
    rect_->anchoredPosition = {0, 0};
    // The callback adds a tween while the tweens are being updated, so creating one there must not
    // upset the pass in progress. The new one first moves in the third frame, reaching 25 of 50.
    tweens().anchorPosX(*rect_, 100, 0.2f).setEase(Ease::Linear).onComplete([this] {
        tweens().anchorPosY(*rect_, 50, 0.2f).setEase(Ease::Linear);
    });
    engine().runFrames(2);
    EXPECT_EQ(rect_->anchoredPosition, Vec2(100, 0));  // the chained tween waits for the next pass
    engine().runFrames(1);
    EXPECT_NEAR(rect_->anchoredPosition.y, 25, 1e-4);
}

TEST_F(Tweening, KeptTweensRestartAndKillStops) {
    // Set before the tween is made, so it stays findable after completion and can be restarted.
    tweens().defaultAutoKill = false;
    rect_->anchoredPosition = {0, 0};
    auto& t = tweens().anchorPosX(*rect_, 100, 0.2f).setEase(Ease::Linear);
    Handle h = t.handle();
    engine().runFrames(3);
    ASSERT_NE(tweens().find(h), nullptr);
    EXPECT_TRUE(tweens().find(h)->isComplete());
    tweens().find(h)->restart();
    // No frame has run since the restart: the start value is written back at once.
    EXPECT_FLOAT_EQ(rect_->anchoredPosition.x, 0.0f);  // back at the start value
    engine().runFrames(1);
    EXPECT_NEAR(rect_->anchoredPosition.x, 50, 1e-4);
    int completes = 0;
    tweens().find(h)->onComplete([&] { ++completes; });
    // A plain kill leaves the value where it stands, here half way at 50, and does not report
    // completion.
    tweens().find(h)->kill();
    engine().runFrames(3);
    EXPECT_NEAR(rect_->anchoredPosition.x, 50, 1e-4);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens().find(h), nullptr);
    tweens().anchorPosX(*rect_, 10, 1);
    // Returns how many tweens were killed; the one killed earlier is not counted. The end value is
    // in place without another frame.
    EXPECT_EQ(tweens().killTweensOf(*rect_, true), 1);  // kill with completion jumps to the end
    EXPECT_FLOAT_EQ(rect_->anchoredPosition.x, 10.0f);
}

TEST_F(Tweening, ATweenMadeAfterOneEndedReusesItsMemoryButNothingElse) {
    float v = 0;
    int calls = 0;
    // Every setting differs from its default, so anything left behind in the reused memory would
    // change how the next tween behaves.
    Tween& first = tweens()
                       .to([&] { return v; }, [&](float x) { v = x; }, 1, 0.1f)
                       .setId("first")
                       .setDelay(0.5f)
                       .setLoops(3)
                       .setEase(Ease::Linear)
                       .onStart([&] { ++calls; })
                       .onUpdate([&] { ++calls; })
                       .onComplete([&] { ++calls; });
    Handle old = first.handle();
    first.kill();
    // The kill only marks the tween; its memory becomes free for reuse once a frame has run.
    engine().runFrames(1);  // swept
    calls = 0;
    rect_->anchoredPosition = {0, 0};
    Tween& next = tweens().anchorPosX(*rect_, 100, 0.2f);
    EXPECT_EQ(&next, &first) << "the swept tween's memory serves the next one";
    // The address is the same but the handle is not: an old handle must never reach the tween that
    // now lives there.
    EXPECT_EQ(tweens().find(old), nullptr);
    EXPECT_EQ(next.id(), "");
    EXPECT_EQ(next.ease(), tweens().defaultEase);
    engine().runFrames(1);
    // OutQuad at half time gives 75. A leftover delay would still hold x at 0, and a leftover
    // linear ease would give 50.
    EXPECT_NEAR(rect_->anchoredPosition.x, 75, 1e-3) << "no delay, one loop, the default ease";
    engine().runFrames(2);
    EXPECT_FLOAT_EQ(rect_->anchoredPosition.x, 100.0f);
    EXPECT_EQ(calls, 0) << "the old callbacks are gone";
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(Tweening, ACallbackThatSetsANewOneFromInsideKeepsTheNewOne) {
    float v = 0;
    std::vector<std::string> trace;
    Tween& t = tweens().to([&] { return v; }, [&](float x) { v = x; }, 1, 1.0f);
    t.onUpdate([&] {
        trace.push_back("first");
        // This replaces the callback that is running at that moment. The new one must survive the
        // return from the old and takes over from the next frame, giving one "first" and then
        // "second" twice.
        t.onUpdate([&] { trace.push_back("second"); });
    });
    engine().runFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(Tweening, ATweenStopsSilentlyWhenItsTargetIsDestroyed) {
    int completes = 0;
    tweens().fade(*image_, 0, 0.5f).onComplete([&] { ++completes; });
    tweens().scale(*o_, 3.0f, 0.5f).onComplete([&] { ++completes; });
    engine().runFrames(1);
    // Destroyed after 0.1 s of 0.5 s. One tween targets a component and the other the object
    // itself; both must go without calling onComplete, though the ten frames that follow would
    // have finished them.
    engine().destroy(*o_);
    engine().runFrames(10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Tweening, KeptTweensGoWithTheirTargets) {
    tweens().defaultAutoKill = false;
    auto& other = engine().createObject("other");
    auto* otherRect = other.addComponent<RectTransform>();
    tweens().anchorPosX(*rect_, 100, 0.1f);                   // completes and is kept
    tweens().anchorPosX(*otherRect, 100, 0.1f).pause();       // paused and kept
    // A tween's own setting overrides the default, so this one leaves after completing and two
    // remain in the count, which includes finished and paused tweens.
    tweens().anchorPosX(*rect_, 50, 0.1f).setAutoKill(true);  // discarded when done
    engine().runFrames(3);
    EXPECT_EQ(tweens().activeCount(), 2u);
    engine().destroy(*o_);
    engine().destroy(other);
    // Kept tweens do not leave by completing, so the loss of their target has to remove them or
    // they would pile up.
    engine().runFrames(2);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Tweening, ConcurrentTweensOnOneValueBothRunAndTheLaterWins) {
    rect_->anchoredPosition = {0, 0};
    tweens().anchorPosX(*rect_, -55, 0.2f);
    engine().runFrames(1);
    // Started while the first is half way. The first ends in the next frame and this one a frame
    // later, so its end value is the one that stays.
    tweens().anchorPosX(*rect_, -33, 0.2f);
    engine().runFrames(1);
    engine().runFrames(2);
    EXPECT_FLOAT_EQ(rect_->anchoredPosition.x, -33.0f);
}

TEST_F(Tweening, TweenComponentPlaysWhenEnabledAndRestarts) {
    auto& overlay = engine().createObject("overlay");
    // Kept inactive while the component is filled in, so that it plays with these settings from
    // the moment it is enabled.
    overlay.setActive(false);
    auto* img = overlay.addComponent<Image>();
    auto* tc = overlay.addComponent<TweenComponent>();
    tc->kind = TweenComponent::Kind::Fade;
    tc->endFloat = 0;
    tc->duration = 0.5f;
    tc->ease = Ease::Linear;
    int done = 0;
    tc->onComplete.bind([&] { ++done; });
    overlay.setActive(true);
    engine().runFrames(2);
    // 0.2 s of 0.5 s is 0.4 of the way from alpha 1 to 0, leaving 0.6.
    EXPECT_NEAR(img->color.a, 0.6f, 1e-4);
    engine().runFrames(3);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    EXPECT_TRUE(tc->isComplete());
    EXPECT_EQ(done, 1);
    tc->restart();
    // Restarting puts the starting alpha back at once, and the second run reports completion
    // again.
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
    engine().runFrames(5);
    EXPECT_EQ(done, 2);
    tc->setEnabled(false);  // pausing keeps the value
    // While disabled, a restart neither rewinds the value nor plays, so alpha stays at 0.
    tc->restart();
    engine().runFrames(5);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);

    auto& spinner = engine().createObject("spinner");
    spinner.addComponent<RectTransform>()->anchoredPosition = {1, 1};
    auto* move = spinner.addComponent<TweenComponent>();
    // Here the object is already active when the component is added, so the fields set before the
    // first frame must still count. AnchorPos takes x and y of endValue.
    move->kind = TweenComponent::Kind::AnchorPos;
    move->endValue = {11, 21, 0};
    move->duration = 0.2f;
    engine().runFrames(3);
    EXPECT_EQ(spinner.getComponent<RectTransform>()->anchoredPosition, Vec2(11, 21));
}

}  // namespace
}  // namespace salvo
