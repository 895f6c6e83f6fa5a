// Routines: waits in game and real time, stopping, and ending with their owner.
#include <memory>
#include <vector>

#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Each routine here logs a word when it gets past its wait, so the tests can read from the trace
// what resumed and in which order.
struct Host : Component {
    std::vector<std::string> trace;
    Routine waitGame(float s) {
        // Logged before the first wait, which shows how far startRoutine runs the body by itself.
        trace.push_back("begin");
        co_await WaitSeconds{s};
        trace.push_back("game");
    }
    Routine waitReal(float s) {
        co_await WaitRealSeconds{s};
        trace.push_back("real");
    }
    // Logs the frame number after each of three waits, so the trace shows the exact frames in
    // which it resumed.
    Routine frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            trace.push_back("f" + std::to_string(engine().time().frameCount()));
        }
    }
    Routine endOfFrame() {
        co_await WaitEndOfFrame{};
        trace.push_back("eof");
    }
    bool flag = false;
    Routine until() {
        // The condition reads the member through this, so a test can set flag between frames and
        // have the waiting routine see it.
        co_await WaitUntil{[this] { return flag; }};
        trace.push_back("until");
    }
    Routine child() {
        co_await WaitSeconds{0.5f};
        trace.push_back("child");
    }
    Routine parent() {
        // Awaiting another routine suspends this one until the child has finished, so "child" is
        // logged before "parent".
        co_await child();
        trace.push_back("parent");
    }
    // Marks the late step in each frame's trace, as a fixed point for judging whether a routine
    // resumed before or after it.
    void lateFrameStep() override { trace.push_back("late"); }
};

class Routines : public testing::EngineTest {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        loadScene([this](Engine& e) { host = e.createObject("host").addComponent<Host>(); });
    }
    // Frames until the host logged `what`, or -1.
    int framesUntil(const std::string& what, int max = 2000) {
        // The trace is cleared before each step, so an entry logged earlier, for example by
        // startRoutine itself, does not count. The first frame stepped is 1. Clearing also means
        // that older entries are gone after the call.
        for (int i = 1; i <= max; ++i) {
            host->trace.clear();
            engine().step();
            if (std::find(host->trace.begin(), host->trace.end(), what) != host->trace.end()) return i;
        }
        return -1;
    }
};

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Case {
        float scale;
        int gameFrames;  // frames at 60 fps for a 1 s game wait; -1: never
    };
    // At 60 fps a 1 s game wait takes 60 frames at full speed and 120 at half speed. At scale 0
    // game time stands still, and 300 frames pass without a resume.
    for (auto [scale, frames] : {Case{1.0f, 60}, Case{0.5f, 120}, Case{0.0f, -1}}) {
        engine().time().timeScale = scale;
        host->startRoutine(host->waitGame(1.0f));
        EXPECT_EQ(framesUntil("game", 300), frames) << "scale " << scale;
        // At scale 0 the game wait is still pending here, so it is stopped before the real-time
        // check begins.
        host->stopAllRoutines();
        // The game clock is halted for the real wait in every pass, so finishing after 60 frames
        // can come from real time alone.
        engine().time().timeScale = 0.0f;
        host->startRoutine(host->waitReal(1.0f));
        EXPECT_EQ(framesUntil("real", 300), 60) << "real time ignores scale " << scale;
    }
}

TEST_F(Routines, StartRunsToTheFirstWaitAtOnce) {
    host->startRoutine(host->waitGame(0.1f));
    // No frame has been stepped, so "begin" can only have been logged inside startRoutine.
    EXPECT_EQ(host->trace, std::vector<std::string>{"begin"});
}

TEST_F(Routines, NextFrameEndOfFrameAndUntil) {
    // Uses up frame 1 so that the numbers below start at 2; its "late" entry is then cleared away.
    engine().step();
    host->trace.clear();
    host->startRoutine(host->frames());
    host->startRoutine(host->endOfFrame());
    // Within a frame, NextFrame resumes before the late step and WaitEndOfFrame after it. That is
    // why "eof" follows the first "late", although both routines were started together.
    engine().runFrames(3);
    // Started between frames 1 and 2: the next frame is frame 2, and so is the end of frame.
    EXPECT_EQ(host->trace, (std::vector<std::string>{"f2", "late", "eof", "f3", "late", "f4", "late"}));
    host->startRoutine(host->until());
    // Five frames with the flag down must not resume it; once the flag is up, the next frame does.
    EXPECT_EQ(framesUntil("until", 5), -1);
    host->flag = true;
    EXPECT_EQ(framesUntil("until", 5), 1);
}

TEST_F(Routines, ARoutineCanWaitForAnother) {
    host->startRoutine(host->parent());
    // The child's 0.5 s are 30 frames at 60 fps. The parent resumes one frame later: had it logged
    // in the same frame, the next framesUntil would clear that entry and return -1.
    EXPECT_EQ(framesUntil("child", 100), 30);
    EXPECT_EQ(framesUntil("parent", 5), 1);
}

TEST_F(Routines, StoppingOneAllOrByDeactivationEndsThem) {
    RoutineHandle a = host->startRoutine(host->waitGame(0.5f));
    host->startRoutine(host->waitReal(0.5f));
    // Stopping by handle ends this routine alone; the real-time one started beside it still
    // finishes after 0.5 s, or 30 frames. The count of 0 afterwards shows that finished routines
    // are removed too.
    host->stopRoutine(a);
    EXPECT_FALSE(engine().routines().isRunning(a));
    EXPECT_EQ(framesUntil("real", 100), 30);
    EXPECT_EQ(engine().routines().count(), 0u);

    host->startRoutine(host->waitGame(0.5f));
    host->stopAllRoutines();
    // 60 frames are twice what the 0.5 s wait needs, so -1 means it was stopped and not merely
    // late.
    EXPECT_EQ(framesUntil("game", 60), -1);

    host->startRoutine(host->waitGame(0.5f));
    // Switched off and on again with no frame between: the stop happens at deactivation itself,
    // and reactivation does not bring the routine back.
    host->object().setActive(false);
    host->object().setActive(true);
    EXPECT_EQ(framesUntil("game", 60), -1) << "deactivation stops routines";
    host->object().setActive(false);
    EXPECT_FALSE(host->startRoutine(host->waitGame(0.1f))) << "no routine starts on an inactive object";
}

// The routine's state lives in its owner: after the owner is destroyed it must never resume.
struct Holder : Component {
    // Held on the heap and released with the component, so a resume after destruction would touch
    // freed memory.
    std::unique_ptr<int> data = std::make_unique<int>(0);
    int* seen = nullptr;
    // Loops without an exit, so it can end only from outside, here through the destruction of its
    // owner.
    Routine touch() {
        for (;;) {
            co_await NextFrame{};
            ++*data;
        }
    }
};

TEST_F(Routines, DestroyedOwnerNeverResumes) {
    auto* h = engine().createObject("h").addComponent<Holder>();
    h->startRoutine(h->touch());
    engine().runFrames(3);
    // The start runs just to the first wait, then each of the three frames adds one.
    EXPECT_EQ(*h->data, 3);
    engine().destroy(h->object());
    engine().runFrames(3);  // under ASan a resume here would read freed memory
    EXPECT_EQ(engine().routines().count(), 0u);
}

struct Thrower : Component {
    Routine boom() {
        // Waits first so that the exception is thrown while the engine resumes routines in a
        // frame, not inside the startRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("bad content");
    }
};

TEST_F(Routines, AnExceptionEndsOnlyThatRoutineWithALogLine) {
    auto* t = engine().createObject("t").addComponent<Thrower>();
    t->startRoutine(t->boom());
    engine().runFrames(2);
    // The exception must not escape runFrames: it ends up as a log line with its message, and the
    // routine is dropped from the count.
    EXPECT_TRUE(log_->contains("a routine stopped on an exception: bad content"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

}  // namespace
}  // namespace salvo
