// Named delayed calls and notifications.
#include "engine/notification.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Delayed calls find an operation by name and run it in game time, while events and notifications
// call their listeners at once. This component counts its calls and notes the game time of the
// latest, so a test can check both whether and when it ran. The tests also cover targets destroyed
// before a call is due and listener lists that change while being raised.
struct Target : Component {
    int fired = 0;
    double firedAt = -1;
    Target() {
        defineOperation("Fire", [this] {
            ++fired;
            firedAt = engine().time().time();
        });
    }
};

using DelayedCallTest = testing::EngineTest;

TEST_F(DelayedCallTest, RunsByNameAfterTheDelayInGameTime) {
    Target* t = nullptr;
    loadScene([&](Engine& e) { t = e.createObject("t").addComponent<Target>(); });
    t->invoke("Fire", 1.0f);
    EXPECT_TRUE(t->isInvoking("Fire"));
    engine().time().timeScale = 0;
    engine().runFrames(120);
    EXPECT_EQ(t->fired, 0) << "time scale 0 holds delayed calls";
    engine().time().timeScale = 1;
    // The extra 0.01 s keeps rounding from leaving the call just short of due. It runs on a frame
    // boundary, hence the tolerance of one 1/60 s frame.
    engine().runSeconds(1.01);
    EXPECT_EQ(t->fired, 1);
    EXPECT_NEAR(t->firedAt, 1.0, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(t->isInvoking("Fire"));
}

TEST_F(DelayedCallTest, CancelAndUnknownNames) {
    Target* t = nullptr;
    loadScene([&](Engine& e) { t = e.createObject("t").addComponent<Target>(); });
    t->invoke("Fire", 0.5f);
    t->cancelInvoke("Fire");
    t->invoke("Missing", 0.1f);
    engine().runSeconds(1);
    EXPECT_EQ(t->fired, 0);
    EXPECT_TRUE(log_->contains("has no operation 'Missing'"));
    // The calls fall at 0.1, 0.35, 0.6 and 0.85 s; the fifth, at 1.1 s, lies beyond the second
    // that is run.
    t->invokeRepeating("Fire", 0.1f, 0.25f);
    engine().runSeconds(1.0);
    EXPECT_EQ(t->fired, 4);
    // With no name given, every pending call of the component is cancelled, including the
    // repeating one.
    t->cancelInvoke();
    engine().runSeconds(1.0);
    EXPECT_EQ(t->fired, 4);
}

TEST_F(DelayedCallTest, CallsOfADestroyedComponentAreDropped) {
    struct Counted : Component {
        // The counter lives in the test, so it can still be read after the component is gone.
        int* calls = nullptr;
        Counted() {
            defineOperation("Fire", [this] { ++*calls; });
        }
    };
    int calls = 0;
    Counted* t = nullptr;
    loadScene([&](Engine& e) {
        t = e.createObject("t").addComponent<Counted>();
        t->calls = &calls;
    });
    Ref<Counted> ref(t);
    t->invoke("Fire", 0.5f);
    t->invokeRepeating("Fire", 0.2f, 0.2f);
    engine().destroy(t->object());
    engine().runSeconds(1);  // must not touch the freed component
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 0) << "no call of the destroyed component ran";
}

TEST(Notifications, SceneEventCopiesShareListenersAndSkipDeadTargets) {
    Engine e;
    auto* a = e.createObject("a").addComponent<Target>();
    SceneEvent<> ev;
    // The copy shares the listener list, so a listener bound through either one is called through
    // both.
    SceneEvent<> copy = ev;
    int plain = 0;
    // Passing the target ties the listener to its lifetime; the lambda's raw pointer is not used
    // once the target is destroyed.
    ev.bind(*a, [a] { a->call("Fire"); });
    copy.bind([&] { ++plain; });
    EXPECT_TRUE(ev.sharesWith(copy));
    copy.invoke();
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(plain, 1);
    e.destroy(a->object());
    e.step();
    ev.invoke();  // the bound target is gone: skipped
    EXPECT_EQ(plain, 2);
    SceneEvent<> empty;
    empty.invoke();
}

TEST(Notifications, StaticNotificationAddRemoveDuringRaise) {
    Notification<int> n;
    std::vector<int> got;
    // It is declared before the first listener, which captures it by reference, and gets its value
    // only when the second listener is added.
    Notification<int>::Token second = 0;
    n.add([&](int v) {
        got.push_back(v);
        n.remove(second);
        n.add([&](int w) { got.push_back(100 + w); });
    });
    second = n.add([&](int v) { got.push_back(-v); });
    n.raise(1);
    EXPECT_EQ(got, std::vector<int>{1}) << "removed listener is not called; added one waits";
    // The listener added during the first raise now runs and gives 100 + 2. The one added during
    // this raise waits in turn, and removing the same token again has no effect.
    n.raise(2);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 102}));
    Notification<> none;
    none.raise();
}

}  // namespace
}  // namespace salvo
