// The lifecycle order: wake, enable, start, physics/frame/late steps, disable, destroy.
#include <algorithm>
#include <string>
#include <vector>

#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Steps an engine by hand and compares the order of the callbacks it makes. Tracer components
// append "id.callback" to this one list, which outlives a test, so a test that reads it clears it
// first and again before each stretch it wants to see alone. Spawner, Toggler and Actor change the
// object tree from inside callbacks, to check that the engine's walks cope with it.
std::vector<std::string> g_trace;

struct Tracer : Component {
    std::string id;
    // Off by default, so that traces do not depend on how many fixed steps happen to fit into a
    // frame.
    bool tracePhysics = false;
    // The id may be left out and set later, which the scene build test needs in order to show when
    // wake runs.
    explicit Tracer(std::string i = "") : id(std::move(i)) {}
    void wake() override { g_trace.push_back(id + ".wake"); }
    void onEnable() override { g_trace.push_back(id + ".enable"); }
    void onDisable() override { g_trace.push_back(id + ".disable"); }
    void start() override { g_trace.push_back(id + ".start"); }
    void frameStep() override { g_trace.push_back(id + ".frame"); }
    void lateFrameStep() override { g_trace.push_back(id + ".late"); }
    void physicsStep() override {
        if (tracePhysics) g_trace.push_back(id + ".physics");
    }
    void onDestroy() override { g_trace.push_back(id + ".destroy"); }
};

using Lifecycle = testing::EngineTest;

TEST_F(Lifecycle, SceneBuildWakesEverythingBeforeAnyStartInCreationOrder) {
    g_trace.clear();
    loadScene([](Engine& e) {
        auto* a = e.createObject("a").addComponent<Tracer>();
        a->id = "a";  // authored after adding: wake must already see it
        auto& b = e.createObject("b");
        b.addComponent<Tracer>("b");
    });
    // Each component is woken and enabled before the next one wakes, and no start appears until
    // the first step.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.wake", "a.enable", "b.wake", "b.enable"}));
    g_trace.clear();
    engine().step();
    // The step goes phase by phase over all components, not component by component: every start
    // comes before any frame step, and every frame step before any late step.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame", "a.late", "b.late"}));
}

TEST_F(Lifecycle, PhysicsStepsRunAtTheFixedRateBeforeTheFrameStep) {
    g_trace.clear();
    loadScene([](Engine& e) { e.createObject("a").addComponent<Tracer>("a")->tracePhysics = true; });
    engine().time().fixedDeltaTime = 0.02f;
    // Drops the wake and enable entries from the load.
    g_trace.clear();
    engine().step(0.05f);  // two fixed steps fit in 0.05 s, the rest carries over
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.start", "a.physics", "a.physics", "a.frame", "a.late"}));
    g_trace.clear();
    engine().step(0.01f);  // 0.01 + 0.01 carried = one step
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.physics", "a.frame", "a.late"}));
    // With time stopped, ten frames must add no physics step. Only those entries are counted, so
    // the test says nothing about the other steps.
    engine().time().timeScale = 0;
    g_trace.clear();
    engine().runFrames(10);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "a.physics"), 0);
}

struct Spawner : Component {
    bool spawned = false;
    void frameStep() override {
        if (spawned) return;
        // Set before the object is created, so there is only one spawn. A test can also set it
        // beforehand to get a component that does nothing.
        spawned = true;
        g_trace.push_back("spawner.frame");
        engine().createObject("late").addComponent<Tracer>("c");
    }
};

TEST_F(Lifecycle, ObjectCreatedDuringAFrameWakesAtOnceAndStartsBeforeItsFirstFrameStep) {
    g_trace.clear();
    loadScene([](Engine& e) { e.createObject("s").addComponent<Spawner>(); });
    engine().step();
    // The entries for c follow "spawner.frame" because wake and enable run inside the call that
    // adds the component, not at the end of the frame.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"spawner.frame", "c.wake", "c.enable"}))
        << "a component created in a frame takes no step before its start, which comes next frame";
    g_trace.clear();
    engine().step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.start", "c.frame", "c.late"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivatedAndStartsOnce) {
    g_trace.clear();
    SceneObject* parent = nullptr;
    loadScene([&](Engine& e) {
        parent = &e.createObject("parent");
        // The child itself is left active; its parent being inactive is enough to hold back its
        // wake.
        parent->setActive(false);
        e.createObject("child", parent).addComponent<Tracer>("c");
    });
    engine().runFrames(2);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_FALSE(parent->child(0)->activeInHierarchy());
    parent->setActive(true);
    // Checked before any step: activating the parent wakes and enables the child within the call.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.wake", "c.enable"}));
    engine().step();
    // Going off and on again adds a disable and an enable, but neither wake nor start is repeated.
    parent->setActive(false);
    parent->setActive(true);
    engine().step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.wake", "c.enable", "c.start", "c.frame", "c.late",
                                                 "c.disable", "c.enable", "c.frame", "c.late"}));
}

TEST_F(Lifecycle, DisabledComponentTakesNoStepsAndStartWaitsForEnable) {
    g_trace.clear();
    Tracer* t = nullptr;
    loadScene([&](Engine& e) {
        t = e.createObject("a").addComponent<Tracer>("a");
        // Disabled while the scene is still being built, so before wake. Wake depends on the
        // object being active and still runs; enable and start wait until the component is
        // enabled.
        t->setEnabled(false);
    });
    engine().step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.wake"}));
    t->setEnabled(true);
    engine().step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.wake", "a.enable", "a.start", "a.frame", "a.late"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndHandlesThenReadAbsent) {
    g_trace.clear();
    loadScene([](Engine& e) {
        auto& p = e.createObject("p");
        p.addComponent<Tracer>("p");
        e.createObject("child", &p).addComponent<Tracer>("c");
    });
    engine().step();
    SceneObject* p = engine().findObject("p");
    // Both handles are taken while their targets exist, since the test is about what they read
    // once the targets are gone.
    ObjectRef pr(p);
    Ref<Tracer> childRef(p->child(0)->getComponent<Tracer>());
    g_trace.clear();
    engine().destroy(*p);
    EXPECT_TRUE(pr) << "still present until the end of the frame";
    engine().step();
    // The parent is disabled and destroyed before its child gets either call. There are no frame
    // or late entries, so objects marked for destruction take no steps in their last frame.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"p.disable", "p.destroy", "c.disable", "c.destroy"}));
    EXPECT_FALSE(pr);
    EXPECT_FALSE(childRef);
    // Only the parent was destroyed by name; the child went with it.
    EXPECT_EQ(engine().findObject("child"), nullptr);
    Ref<Tracer> never;
    EXPECT_FALSE(never) << "never set reads the same as destroyed";
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    loadScene([](Engine& e) {
        auto& o = e.createObject("o");
        o.addComponent<Tracer>("a");
        // Marked as already spawned, so it stays idle and adds no object during the step.
        o.addComponent<Spawner>()->spawned = true;
    });
    SceneObject* o = engine().findObject("o");
    engine().destroy(*o->getComponent<Tracer>());
    engine().step();
    EXPECT_EQ(o->getComponent<Tracer>(), nullptr);
    EXPECT_NE(o->getComponent<Spawner>(), nullptr);
}

TEST_F(Lifecycle, TimedDestroyWaitsInGameTime) {
    loadScene([](Engine& e) { e.createObject("o"); });
    ObjectRef o(engine().findObject("o"));
    // Due after 1.0 s of game time. The checks at 0.9 s and at 1.1 s leave a margin on both sides,
    // so the exact frame in which it happens does not matter.
    engine().destroy(*o, 1.0f);
    engine().runSeconds(0.9);
    EXPECT_TRUE(o);
    engine().runSeconds(0.2);
    EXPECT_FALSE(o);
}

TEST_F(Lifecycle, LookupsFollowTheTree) {
    loadScene([](Engine& e) {
        auto& root = e.createObject("root");
        auto& a = e.createObject("a", &root);
        auto& b = e.createObject("b", &root);
        b.addComponent<Tracer>("deep");
        // The inactive child comes first in the tree, so the searches below can tell skipping it
        // from merely reaching the other one first.
        a.setActive(false);
        a.addComponent<Tracer>("hidden");
    });
    SceneObject* root = engine().findObject("root");
    ASSERT_EQ(root->childCount(), 2u);
    // An index past the last child gives null.
    EXPECT_EQ(root->child(2), nullptr);
    // By default the search passes over inactive objects and finds "deep" in b. With `true` it
    // also looks at those, and then a, the earlier child, wins with "hidden".
    EXPECT_EQ(root->getComponentInChildren<Tracer>()->id, "deep");
    EXPECT_EQ(root->getComponentInChildren<Tracer>(true)->id, "hidden");
    EXPECT_EQ(root->getComponentsInChildren<Tracer>(true).size(), 2u);
    // The search upwards begins at the object itself: b holds the tracer, and the root has none.
    EXPECT_EQ(root->child(1)->getComponentInParent<Tracer>()->id, "deep");
    EXPECT_EQ(engine().findFirst<Tracer>()->id, "deep") << "inactive objects are not found";
}

struct Marker : Component {
    int value = 0;
};

TEST_F(Lifecycle, TemplateCopiesShareNoStateAndWakeTogether) {
    g_trace.clear();
    // The builder runs for each copy and makes new components, which is why changing one copy's
    // value leaves the other at 7.
    Template t{"thing", [](Engine& e) -> SceneObject& {
                   auto& o = e.createObject("thing");
                   o.addComponent<Marker>()->value = 7;
                   e.createObject("part", &o).addComponent<Tracer>("part");
                   return o;
               }};
    // Ends the scene build first, so each instantiate() below wakes its whole copy before it
    // returns.
    loadScene([](Engine&) {});
    SceneObject* a = engine().instantiate(t, {1, 2, 3}, Quat::euler(0, 90, 0));
    SceneObject* b = engine().instantiate(t, {0, 0, 0}, Quat{});
    EXPECT_EQ(g_trace, (std::vector<std::string>{"part.wake", "part.enable", "part.wake", "part.enable"}));
    a->getComponent<Marker>()->value = 1;
    EXPECT_EQ(b->getComponent<Marker>()->value, 7);
    EXPECT_NEAR(a->transform().position().x, 1, 1e-6);
    // A quarter turn about y brings forward onto the positive x axis, which shows that the
    // rotation was applied too.
    EXPECT_NEAR(a->transform().forward().x, 1, 1e-5);
    // A template without a builder gives null and a log entry instead of a crash.
    EXPECT_EQ(engine().instantiate(Template{}), nullptr);
    EXPECT_TRUE(log_->contains("has no builder"));
}

struct Toggler : Component {
    // A handle rather than a pointer, so it reads null once the other object is gone.
    Ref<SceneObject> other;
    void onDisable() override {
        // A step that changes the tree while the engine walks it.
        if (SceneObject* o = other.get()) engine().destroy(*o);
        // Recorded after the destroy call. That "b.disable" still comes later in the trace shows
        // that destroy() does not disable its target on the spot.
        g_trace.push_back("toggler.disable");
    }
};

TEST_F(Lifecycle, WalksAreSafeAgainstChangesMadeDuringThem) {
    g_trace.clear();
    loadScene([](Engine& e) {
        auto& root = e.createObject("root");
        auto& a = e.createObject("a", &root);
        auto& b = e.createObject("b", &root);
        b.addComponent<Tracer>("b");
        a.addComponent<Toggler>()->other = &b;
    });
    engine().step();
    g_trace.clear();
    // The walk over the root's children disables a first, and a's toggler marks b for destruction
    // before the walk gets to it.
    engine().findObject("root")->setActive(false);
    engine().step();
    // b is both deactivated and destroyed but is disabled only once, and its destroy waits for the
    // step.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"toggler.disable", "b.disable", "b.destroy"}));
}

// What an earlier frame step does to a later component's object holds for the rest of the frame.
TEST_F(Lifecycle, AComponentStoppedByAnEarlierStepTakesNoLaterStepThatFrame) {
    enum class Act { DestroyObject, DestroyParent, DestroyComponent, Deactivate, Disable };
    struct Actor : Component {
        Act act{};
        SceneObject* target = nullptr;
        void frameStep() override {
            if (!target) return;
            Tracer* t = target->getComponent<Tracer>();
            switch (act) {
                case Act::DestroyObject:
                    engine().destroy(*target);
                    break;
                case Act::DestroyParent:
                    engine().destroy(*target->parent());
                    break;
                case Act::DestroyComponent:
                    engine().destroy(*t);
                    break;
                case Act::Deactivate:
                    target->setActive(false);
                    break;
                case Act::Disable:
                    t->setEnabled(false);
                    break;
            }
            // Cleared so that the act happens in one frame only.
            target = nullptr;
        }
    };
    for (Act act :
         {Act::DestroyObject, Act::DestroyParent, Act::DestroyComponent, Act::Deactivate, Act::Disable}) {
        SCOPED_TRACE(static_cast<int>(act));
        Actor* actor = nullptr;
        loadScene([&](Engine& e) {
            // Has to be created before y: frame steps run in creation order, and otherwise y would
            // have taken its step before the actor could stop it.
            actor = e.createObject("actor").addComponent<Actor>();
            auto& parent = e.createObject("parent");
            e.createObject("y", &parent).addComponent<Tracer>("y");
        });
        // Lets y start and take a normal frame while the actor has no target yet.
        engine().step();
        g_trace.clear();
        actor->act = act;
        actor->target = engine().findObject("y");
        engine().step();
        EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "y.frame"), 0);
        EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "y.late"), 0);
        // Whichever way y is stopped, it gets exactly one disable.
        EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "y.disable"), 1);
    }
}

TEST_F(Lifecycle, FocusAndPauseReachEnabledComponents) {
    struct Focus : Component {
        int focus = 0, pause = 0;
        // Adding or taking away 1 tells the failures apart: after one loss of focus the count is
        // -1, while no call leaves 0, a second call gives -2 and a wrong flag gives 1.
        void onApplicationFocus(bool f) override { focus += f ? 1 : -1; }
        void onApplicationPause(bool p) override { pause += p ? 1 : -1; }
    };
    Focus* f = nullptr;
    loadScene([&](Engine& e) { f = e.createObject("f").addComponent<Focus>(); });
    engine().sendApplicationFocus(false);
    engine().sendApplicationPause(true);
    EXPECT_EQ(f->focus, -1);
    EXPECT_EQ(f->pause, 1);
}

}  // namespace
}  // namespace salvo
