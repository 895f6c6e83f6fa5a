// Scene loading: at once, asynchronously, and what survives.
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Asks for a scene load from inside a frame, as game code would, whereas the tests' direct calls
// to loadScene come between frames.
struct Loader : Component {
    int target = -1;
    bool async = false;
    std::shared_ptr<SceneLoad> load;
    void frameStep() override {
        if (target < 0) return;
        if (async) {
            load = engine().loadSceneAsync(target);
        } else {
            engine().loadScene(target);
        }
        // Makes the request a single one. After loadScene this still writes to the component, so
        // it relies on the old scene staying alive until the frame ends.
        target = -1;
    }
};

struct Counter : Component {
    // Static, so the count can still be read once the components are gone; SetUp sets it back to 0
    // for each test.
    static inline int destroyed = 0;
    void onDestroy() override { ++destroyed; }
};

class SceneLoadTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        // The scenes are just registered under their build index here. Nothing is loaded, so each
        // test starts with a load of its own.
        engine().scenes().add(1, "MainMenu", [](Engine& e) {
            e.createObject("menu").addComponent<Counter>();
            e.createObject("loader").addComponent<Loader>();
        });
        engine().scenes().add(2, "Dust", [](Engine& e) { e.createObject("dust"); });
        Counter::destroyed = 0;
    }
};

TEST_F(SceneLoadTest, LoadAtOnceSwitchesAtTheEndOfTheFrame) {
    engine().loadScene(1);
    // Called between frames, loadScene has switched by the time it returns; no step is needed
    // first.
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    engine().runSeconds(1);
    EXPECT_NEAR(engine().time().timeSinceLevelLoad(), 1.0, 1e-3);
    engine().time().timeScale = 0.5f;  // a slow motion of the scene left
    // This load is requested during the coming frame's step, and the switch is complete when that
    // step returns.
    engine().findFirst<Loader>()->target = 2;
    engine().step();
    EXPECT_EQ(engine().activeSceneName(), "Dust");
    EXPECT_EQ(engine().time().timeScale, 1.0f) << "a scene starts at normal speed";
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(engine().findObject("menu"), nullptr);
    EXPECT_NE(engine().findObject("dust"), nullptr);
    // Exactly 0, because no frame has run in the new scene yet.
    EXPECT_EQ(engine().time().timeSinceLevelLoad(), 0.0);
}

TEST_F(SceneLoadTest, AsyncLoadCompletesInALaterFrame) {
    std::vector<std::string> loaded;
    // Added before the first load so that both scene names are recorded, in order.
    engine().sceneLoaded.add([&](int, const std::string& n) { loaded.push_back(n); });
    engine().loadScene(1);
    Loader* l = engine().findFirst<Loader>();
    l->target = 2;
    l->async = true;
    engine().step();
    // Takes its own share of the load state: the Loader belongs to the scene being left and is
    // gone after the next step, so l must not be used from then on.
    auto load = l->load;
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    engine().step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine().activeSceneName(), "Dust");
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu", "Dust"}));
}

TEST_F(SceneLoadTest, HeldAsyncLoadWaitsForActivation) {
    engine().loadScene(1);
    auto load = engine().loadSceneAsync(2);
    // Set before any frame runs, since an unheld load could complete in one. While held, progress
    // waits at 0.9 and isDone stays false; after release a single frame completes it.
    load->allowActivation = false;
    engine().runFrames(5);
    EXPECT_FALSE(load->isDone);
    EXPECT_NEAR(load->progress, 0.9f, 1e-6);
    load->allowActivation = true;
    engine().step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine().activeSceneName(), "Dust");
}

TEST_F(SceneLoadTest, KeptObjectsSurviveWithTheirChildren) {
    engine().loadScene(1);
    SceneObject& keeper = engine().createObject("keeper");
    SceneObject& kid = engine().createObject("kid", &keeper);
    // Marking the child is enough to keep the parent as well, while the unmarked "menu" goes with
    // its scene.
    engine().keepAcrossLoads(kid);  // marks the root
    engine().loadScene(2);
    EXPECT_NE(engine().findObject("keeper"), nullptr);
    EXPECT_NE(engine().findObject("kid"), nullptr);
    EXPECT_EQ(engine().findObject("menu"), nullptr);
}

TEST_F(SceneLoadTest, UnknownBuildIndexIsRefusedWithTheFix) {
    engine().loadScene(1);
    engine().loadScene(9);
    // A refused request still returns a load object, with both failed and isDone set. Code that
    // waits for isDone therefore does not hang, but it has to look at failed to tell the outcome.
    auto load = engine().loadSceneAsync(9);
    EXPECT_TRUE(load->failed);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_TRUE(log_->contains("no scene with build index 9 in the scene table; add it with scenes().add"));
}

}  // namespace
}  // namespace salvo
