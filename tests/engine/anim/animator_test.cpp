// Animators: trigger and clip-end transitions, consumed and surviving triggers, clip events,
// freeze and resume.
#include "engine/anim/animator.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

struct Gun : Component {
    std::vector<std::string> calls;
    Gun() {
        defineOperation("Muzzle", [this] { calls.push_back("Muzzle"); });
        defineOperation("GunReloaded", [this] { calls.push_back("GunReloaded"); });
    }
};

// From Idle, Walk is listed before Shooting, so Walk wins when both triggers are set. Reload and
// Hit do not loop and leave through exit transitions when their clips end. Reload's marks are
// deliberately listed out of time order, and "Missing" names an operation that no component here
// defines.
std::shared_ptr<AnimatorController> soldierAsset() {
    auto c = AnimatorController::make("Soldier");
    c->addState("Idle", {"idle", 1.0f, true});
    c->addState("Walk", {"walk", 0.8f, true});
    c->addState("Shoot", {"shoot", 0.5f, true, {{0.1f, "Muzzle"}}});
    c->addState("Reload", {"reload", 1.0f, false, {{0.9f, "GunReloaded"}, {0.5f, "Missing"}}});
    c->addState("Hit", {"hit", 0.3f, false});
    c->addTransition("Idle", "Walk", "Walk");
    c->addTransition("Walk", "Idle", "Idle");
    c->addTransition("Idle", "Shoot", "Shooting");
    c->addTransition("Walk", "Shoot", "Shooting");
    c->addAnyStateTransition("Reload", "Reloading");
    c->addAnyStateTransition("Hit", "Hit");
    c->addExitTransition("Reload", "Shoot");
    c->addExitTransition("Hit", "Idle");
    // No transition uses this trigger, so it is declared by itself; setting an undeclared name
    // logs a warning.
    c->addTrigger("TakeCover");
    return c;
}

class Animation : public testing::EngineTest {
  protected:
    Animator* anim_ = nullptr;
    Gun* gun_ = nullptr;
    void SetUp() override {
        loadScene([this](Engine& e) {
            auto& soldier = e.createObject("soldier");
            anim_ = soldier.addComponent<Animator>();
            anim_->controller = soldierAsset();
            gun_ = soldier.addComponent<Gun>();
        });
        engine().setFrameTime(0.1f);
    }
};

TEST_F(Animation, StartsInTheDefaultStateAndTriggersMoveIt) {
    EXPECT_EQ(anim_->currentState(), "Idle");
    anim_->setTrigger("Walk");
    engine().step();
    EXPECT_EQ(anim_->currentState(), "Walk");
    EXPECT_FALSE(anim_->isTriggerSet("Walk"));  // consumed
    // The transition is taken before time advances, so the new state receives the whole 0.1 s
    // step.
    EXPECT_NEAR(anim_->stateTime(), 0.1f, 1e-5);
}

TEST_F(Animation, ATriggerWithNoTransitionFromHereSurvivesUntilOneTakesItOrItIsReset) {
    anim_->setTrigger("Walk");
    anim_->setTrigger("Shooting");
    engine().step();  // Idle -> Walk consumes "Walk" only (first matching transition)
    EXPECT_EQ(anim_->currentState(), "Walk");
    EXPECT_TRUE(anim_->isTriggerSet("Shooting"));
    // The trigger kept from the first step is taken now, because Walk also has a Shooting
    // transition.
    engine().step();
    EXPECT_EQ(anim_->currentState(), "Shoot");
    EXPECT_FALSE(anim_->isTriggerSet("Shooting"));

    anim_->setTrigger("Walk");  // no Walk transition out of Shoot
    engine().runFrames(5);
    EXPECT_EQ(anim_->currentState(), "Shoot");
    EXPECT_TRUE(anim_->isTriggerSet("Walk"));
    anim_->resetTrigger("Walk");
    EXPECT_FALSE(anim_->isTriggerSet("Walk"));
    anim_->setTrigger("TakeCover");  // defined, used by no transition: stays set
    engine().runFrames(3);
    EXPECT_TRUE(anim_->isTriggerSet("TakeCover"));
}

TEST_F(Animation, ClipEndTransitionCarriesTheRestOfTheStepAndFiresEvents) {
    anim_->setTrigger("Reloading");  // from any state
    // At 0.8 s the "Missing" mark at 0.5 s has passed without a recorded call, and the 0.9 s mark
    // is still ahead.
    engine().runFrames(8);
    EXPECT_EQ(anim_->currentState(), "Reload");
    EXPECT_TRUE(gun_->calls.empty());
    engine().runFrames(1);  // 0.9 s: the reload mark
    EXPECT_EQ(gun_->calls, std::vector<std::string>{"GunReloaded"});
    engine().runFrames(2);  // 1.1 s: clip over, 0.1 s into Shoot, whose 0.1 s mark fires
    EXPECT_EQ(anim_->currentState(), "Shoot");
    EXPECT_NEAR(anim_->stateTime(), 0.1f, 1e-4);
    EXPECT_EQ(gun_->calls, (std::vector<std::string>{"GunReloaded", "Muzzle"}));
    // Shoot goes from 0.1 s to 0.6 s, which is 0.1 s into its second play, so its mark fires a
    // second time.
    engine().runFrames(5);  // the looping clip fires its mark once per play
    EXPECT_EQ(std::count(gun_->calls.begin(), gun_->calls.end(), "Muzzle"), 2);
    // The event that names no operation warned once, with no crash.
    EXPECT_EQ(log_->count("'Missing'"), 1);
    anim_->setTrigger("Reloading");
    // A second reload passes the 0.5 s mark again, yet the warning count stays at one.
    engine().runFrames(12);
    EXPECT_EQ(log_->count("'Missing'"), 1);
}

TEST_F(Animation, DisablingFreezesAndEnablingResumesFromThere) {
    anim_->setTrigger("Hit");
    // 0.2 s of the 0.3 s clip has played, so one more frame would end it if the animator were
    // running.
    engine().runFrames(2);
    EXPECT_EQ(anim_->currentState(), "Hit");
    float t = anim_->stateTime();
    anim_->setEnabled(false);
    // A trigger set while the animator is disabled is stored, not lost.
    anim_->setTrigger("Walk");
    engine().runFrames(10);
    EXPECT_EQ(anim_->currentState(), "Hit");
    EXPECT_FLOAT_EQ(anim_->stateTime(), t);
    anim_->setEnabled(true);
    engine().runFrames(2);  // the hit clip ends; back to Idle, where the kept "Walk" is taken
    EXPECT_EQ(anim_->currentState(), "Walk");
    // Switching the whole object off and on also keeps the state instead of returning to Idle.
    anim_->object().setActive(false);
    engine().runFrames(3);
    anim_->object().setActive(true);
    EXPECT_EQ(anim_->currentState(), "Walk");
}

TEST_F(Animation, TimeScaleZeroHoldsTheClip) {
    anim_->setTrigger("Reloading");
    engine().step();
    engine().time().timeScale = 0;
    // Three seconds of frames would carry the reload past both marks and its end if the clip
    // followed real time.
    engine().runFrames(30);
    EXPECT_EQ(anim_->currentState(), "Reload");
    EXPECT_TRUE(gun_->calls.empty());
}

TEST_F(Animation, UndefinedTriggerWarnsOncePerName) {
    anim_->setTrigger("Jump");
    anim_->setTrigger("Jump");
    anim_->setTrigger("Fly");
    engine().step();
    EXPECT_EQ(anim_->currentState(), "Idle");
    EXPECT_EQ(log_->count("no trigger 'Jump'"), 1);
    EXPECT_EQ(log_->count("no trigger 'Fly'"), 1);
    auto* bare = engine().createObject("bare").addComponent<Animator>();
    bare->setTrigger("Walk");  // no asset: a warning, nothing else
    engine().step();
    EXPECT_EQ(bare->currentState(), "");
}

// It answers the same event name as the recorder but destroys its own object, so the animator
// loses its owner while it is still firing events.
struct Killer : Component {
    Killer() {
        defineOperation("Muzzle", [this] { engine().destroy(object()); });
    }
};

TEST_F(Animation, AnEventThatDestroysTheObjectEndsTheStepCleanly) {
    anim_->object().addComponent<Killer>();
    // play() enters the state directly, with no trigger; the mark at 0.1 s is then reached on the
    // first frame.
    anim_->play("Shoot");
    engine().runFrames(3);
    EXPECT_EQ(engine().findObject("soldier"), nullptr);
}

}  // namespace
}  // namespace salvo
