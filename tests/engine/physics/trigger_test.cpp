// Trigger enter, stay and exit, contact starts, ignored pairs, and time scale 0.
#include <algorithm>

#include "physics_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using testing::addBox;
using testing::addSphere;
using testing::EventLog;

// Moves its object along +x by `stepSize` in each physics step.
struct Pusher : Component {
    // The step and the start at x 0.25 keep the ball off the zone's faces: it would touch at x 3.5
    // and part at x 6.5, while its stops are 3.25, 3.75 and 6.25, 6.75. Tests set this to 0 to
    // hold the ball where it is.
    float stepSize = 0.5f;
    void physicsStep() override { transform().translate({stepSize, 0, 0}); }
};

class Triggers : public testing::EngineTest {
  protected:
    // Both objects' logs append to this one list, so the order of calls across the two sides can
    // be checked, not just each side's own sequence.
    std::vector<std::string> events;
    SceneObject* mover = nullptr;
    Collider* zone = nullptr;
    // A kinematic ball (radius 0.5) at x 0.25 pushed 0.5 per step along +x through a trigger box
    // spanning x 4..6.
    void buildPass(bool push = true) {
        // The tests count physics steps by counting frames, so the frame time must give one
        // physics step per step() call.
        engine().setFrameTime(0.02f);
        loadScene([&](Engine& e) {
            zone = &addBox(e, "zone", {5, 0, 0}, {2, 2, 2}, 0, true);
            zone->object().addComponent<EventLog>(&events);
            auto& ball = addSphere(e, "ball", {0.25f, 0, 0}, 0.5f, 11);
            mover = &ball.object();
            mover->setTag("PlayerNew");
            // The kinematic body is what makes the ball a mover that triggers react to; two
            // colliders without bodies give no events, as the static case below checks.
            mover->addComponent<RigidBody>()->setKinematic(true);
            mover->addComponent<EventLog>(&events);
            // Without the pusher the ball stays at x 0.25, clear of the zone, until a test places
            // it by hand.
            if (push) mover->addComponent<Pusher>();
        });
    }
    // Frames until `ballX`, one physics step each.
    void runUntil(float ballX) {
        // The slack of 1e-4 keeps a rounding error from costing an extra step, which would shift
        // every count that follows. The cap of 1000 ends the loop if the ball never gets there.
        for (int i = 0; i < 1000 && mover->transform().position().x < ballX - 1e-4f; ++i) engine().step();
    }
};

TEST_F(Triggers, EnterStayExitInTheStepsTheShapesMeetOverlapAndPart) {
    buildPass();
    // At x 3.25 the ball's leading edge is at 3.75, still 0.25 short of the box, so the next step
    // is the first that overlaps.
    runUntil(3.25f);
    EXPECT_TRUE(events.empty());
    engine().step();  // x 3.75: the ball's edge is inside
    EXPECT_EQ(events, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}))
        << "the trigger's object hears first";
    events.clear();
    runUntil(6.25f);  // x 4.25 .. 6.25: five more steps inside
    // The stops are x 4.25, 4.75, 5.25, 5.75 and 6.25, and at the last the trailing edge is at
    // 5.75, still inside. The step that enters and the step that exits send no stay of their own.
    EXPECT_EQ(std::count(events.begin(), events.end(), "zone.stay:ball"), 5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ball.stay:zone"), 5);
    EXPECT_EQ(events.front(), "zone.stay:ball");
    events.clear();
    engine().step();  // x 6.75: clear of the box
    EXPECT_EQ(events, (std::vector<std::string>{"zone.exit:ball", "ball.exit:zone"}));
    events.clear();
    engine().runFrames(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, DisablingAColliderInsideExitsAtOnceAndReEnablingEntersAgain) {
    buildPass();
    runUntil(5.0f);
    events.clear();
    // Holding the ball at x 5 means it is still inside the zone when its collider comes back on.
    mover->getComponent<Pusher>()->stepSize = 0;
    mover->getComponent<Collider>()->setEnabled(false);
    // No step runs between the disabling and this check, so the exits must be delivered from
    // within setEnabled itself.
    EXPECT_EQ(events, (std::vector<std::string>{"zone.exit:ball", "ball.exit:zone"}))
        << "the collider's own object still hears it: only the collider was disabled";
    events.clear();
    engine().runFrames(3);
    EXPECT_TRUE(events.empty());
    mover->getComponent<Collider>()->setEnabled(true);
    // The disabling ended the old overlap, so the pair starts afresh with an enter rather than
    // going on with a stay.
    engine().step();
    EXPECT_EQ(events, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}));
}

TEST_F(Triggers, DestroyingOrDeactivatingTheOtherSideExitsForTheSideThatRemains) {
    buildPass();
    runUntil(5.0f);
    events.clear();
    // After the step below the ball is gone, so mover must not be used again in this test.
    engine().destroy(*mover);
    engine().step();
    // Destruction happens at the end of the frame: the step's stay still comes, then the exit.
    // The doomed object's own components hear neither.
    EXPECT_EQ(events, (std::vector<std::string>{"zone.stay:ball", "zone.exit:ball"}));

    events.clear();
    SceneObject* second = nullptr;
    second = &addSphere(engine(), "second", {5, 0, 0}, 0.5f).object();
    second->addComponent<RigidBody>()->setKinematic(true);
    second->addComponent<EventLog>(&events);
    engine().step();
    ASSERT_EQ(events, (std::vector<std::string>{"zone.enter:second", "second.enter:zone"}));
    events.clear();
    // Deactivating the whole object silences its own components too, so only the ball's side
    // reports, whereas disabling a collider alone lets both sides hear the exit. It too happens
    // without a step.
    zone->object().setActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"second.exit:zone"}));
}

TEST_F(Triggers, StaticCollidersAndCollidersOfOneObjectNeverTriggerEachOther) {
    loadScene([&](Engine& e) {
        auto& z = addBox(e, "zone", {0, 0, 0}, {4, 4, 4}, 0, true);
        z.object().addComponent<EventLog>(&events);
        z.object().addComponent<SphereCollider>()->setRadius(0.5f);  // same object
        // The wall spans x 0.5..1.5, well inside the zone's -2..2, and has its own log, so a
        // pairing would show from either side. Neither object has a body.
        addBox(e, "wall", {1, 0, 0}, {1, 1, 1}).object().addComponent<EventLog>(&events);
    });
    engine().runFrames(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, IgnoredPairsGiveNoTriggerStepsUntilRestored) {
    buildPass(false);
    // The ball is placed before the first step, so there is no earlier overlap whose enter or exit
    // could mix with the ignored steps.
    mover->transform().setPosition({5, 0, 0});
    PhysicsWorld& w = engine().subsystem<PhysicsWorld>();
    w.ignoreCollision(*zone, *zone);  // a collider and itself: nothing to ignore
    EXPECT_FALSE(w.isIgnoringCollision(*zone, *zone));
    w.ignoreCollision(*zone, *mover->getComponent<Collider>());
    // The pair is asked for in the opposite order to the one it was ignored in, since ignoring has
    // no direction.
    EXPECT_TRUE(w.isIgnoringCollision(*mover->getComponent<Collider>(), *zone));
    engine().runFrames(5);
    EXPECT_TRUE(events.empty());
    w.ignoreCollision(*zone, *mover->getComponent<Collider>(), false);
    // The ball has been inside all along, but the ignored overlap was never counted, so restoring
    // the pair yields an enter and not a stay.
    engine().step();
    EXPECT_EQ(events, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}));
}

TEST_F(Triggers, ADynamicBodyLandingOnTheFloorStartsOneContactForEachSide) {
    Collider* floor = nullptr;
    RigidBody* body = nullptr;
    std::vector<Contact> seen;
    struct ContactKeeper : Component {
        std::vector<Contact>* out;
        explicit ContactKeeper(std::vector<Contact>* o) : out(o) {}
        void onContactStart(const Contact& c) override { out->push_back(c); }
    };
    loadScene([&](Engine& e) {
        floor = &addBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
        floor->object().addComponent<EventLog>(&events);
        auto& crate = addBox(e, "crate", {0, 2, 0}, {1, 1, 1});
        body = crate.object().addComponent<RigidBody>();
        crate.object().addComponent<EventLog>(&events);
        crate.object().addComponent<ContactKeeper>(&seen);
    });
    // The crate falls 1.5 m, from a bottom face at y 1.5 to the floor's top at y 0, and then
    // rests. One event for each side over the whole run shows that resting does not start further
    // contacts.
    engine().runSeconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"floor.contact:crate", "crate.contact:floor"}));
    // Only the crate carries the keeper, so the contact is described from its side: thisCollider
    // is the crate's and otherCollider the floor's.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].otherCollider, floor);
    EXPECT_EQ(seen[0].thisCollider, body->collider());
    EXPECT_GT(seen[0].normal.y, 0.9f) << "points from the floor towards the crate";
    EXPECT_LT(seen[0].relativeVelocity.y, -1.0f) << "the crate was falling onto it";
    // With the floor's top at y 0 and the crate's half height 0.5, its centre comes to rest near
    // 0.5.
    EXPECT_NEAR(body->object().transform().position().y, 0.5f, 0.05f);
}

TEST_F(Triggers, TimeScaleZeroFreezesBodiesAndTriggers) {
    buildPass();
    RigidBody* falling = nullptr;
    falling = addBox(engine(), "crate", {20, 5, 0}, {1, 1, 1}).object().addComponent<RigidBody>();
    // The ball is left one step short of entering the zone, so even a single physics step leaking
    // through the pause would both move it and log events.
    runUntil(3.25f);
    engine().time().timeScale = 0;
    Vec3 ball = mover->transform().position();
    Vec3 crate = falling->transform().position();
    engine().runFrames(100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(mover->transform().position(), ball);
    EXPECT_EQ(falling->transform().position(), crate);
    engine().time().timeScale = 1;
    // The first step after the pause carries the ball to x 3.75, giving one enter for each side,
    // and lets the crate fall on.
    engine().step();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_LT(falling->transform().position().y, crate.y);
}

TEST_F(Triggers, ADynamicBodyFallsThroughATriggerAndHitsTheFloor) {
    loadScene([&](Engine& e) {
        addBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
        // The zone spans y 2.5..3.5. The crate ends on the floor with its top near y 1, clear
        // below it, so the exit is certain to come before the run ends.
        addBox(e, "killZone", {0, 3, 0}, {4, 1, 4}, 0, true).object().addComponent<EventLog>(&events);
        auto& crate = addBox(e, "crate", {0, 6, 0}, {1, 1, 1});
        crate.object().addComponent<RigidBody>();
    });
    engine().runSeconds(3.0);
    // Only the ends of the log are checked, because the number of stays between them depends on
    // how fast the crate falls through.
    EXPECT_EQ(events.front(), "killZone.enter:crate");
    EXPECT_EQ(events.back(), "killZone.exit:crate");
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

// Ignores every collider it starts touching, from inside the contact step.
struct IgnoreOnContact : Component {
    int contacts = 0;
    void onContactStart(const Contact& c) override {
        ++contacts;
        // The pair is changed while its own contact is still being reported, so the world has to
        // accept the call in the middle of a step.
        engine().subsystem<PhysicsWorld>().ignoreCollision(*c.thisCollider, *c.otherCollider);
    }
};

TEST_F(Triggers, IgnoringAPairFromItsOwnContactStepLetsItPassThrough) {
    IgnoreOnContact* part = nullptr;
    loadScene([&](Engine& e) {
        testing::addBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
        auto& crate = testing::addBox(e, "crate", {0, 1, 0}, {1, 1, 1});
        crate.object().addComponent<RigidBody>();
        part = crate.object().addComponent<IgnoreOnContact>();
    });
    engine().runSeconds(2.0);
    // A count above 1 would mean the floor had gone on starting contacts after it was ignored.
    EXPECT_EQ(part->contacts, 1);
    // The floor's underside is at y -1. A crate centre below -2 puts its top below -1.5, so it has
    // passed right through rather than sunk in.
    EXPECT_LT(part->transform().position().y, -2.0f);
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

// A zone that switches its own collider off the first time something stays in it.
struct SelfDisablingZone : Component {
    std::vector<std::string>* out;
    explicit SelfDisablingZone(std::vector<std::string>* o) : out(o) {}
    // The two entries bracket the switching off: an exit delivered from inside setEnabled would
    // land between them in the log.
    void onTriggerStay(Collider& other) override {
        out->push_back("stay:" + other.object().name());
        getComponent<Collider>()->setEnabled(false);
        out->push_back("stay returns");
    }
    void onTriggerExit(Collider& other) override {
        // The state is read when the exit arrives, which shows that the collider was already off
        // by then.
        bool own = !getComponent<Collider>()->enabled();
        out->push_back(std::string("exit:") + other.object().name() + (own ? " (own collider off)" : ""));
    }
};

TEST_F(Triggers, ATriggerSwitchingItselfOffHearsTheExitAfterItsStepReturns) {
    buildPass(false);
    // This shares the list with the zone's log and is added after it, so its lines follow the
    // log's for the same call.
    zone->object().addComponent<SelfDisablingZone>(&events);
    mover->transform().setPosition({5, 0, 0});
    engine().step();  // enter
    events.clear();
    engine().step();  // stay
    // The ball still gets its stay for this step before either side hears the exit. Outside a step
    // the same setEnabled call sends the exits at once.
    EXPECT_EQ(events,
              (std::vector<std::string>{"zone.stay:ball", "stay:ball", "stay returns", "ball.stay:zone",
                                        "zone.exit:ball", "exit:ball (own collider off)", "ball.exit:zone"}));
}

TEST_F(Triggers, ATriggerPairsOnlyWithTheLayersItNames) {
    buildPass(false);
    mover->transform().setPosition({5, 0, 0});  // the ball, on layer 11
    // This ball also overlaps the zone, so its layer is the one thing that keeps it out of the
    // first step's events.
    auto& other = addSphere(engine(), "other", {5, 0.5f, 0}, 0.5f, 4).object();
    other.addComponent<RigidBody>()->setKinematic(true);
    other.addComponent<EventLog>(&events);
    zone->triggerLayers = layerBit(11);
    engine().step();
    EXPECT_EQ(events, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}))
        << "the collider on layer 4 is not paired";
    events.clear();
    // The mask is applied again to pairs already inside, not just to new ones. The expected order
    // puts the exits of that step ahead of its enters.
    zone->triggerLayers = layerBit(4);
    engine().step();  // the ball inside is left out now: it exits; the other enters
    EXPECT_EQ(events, (std::vector<std::string>{"zone.exit:ball", "ball.exit:zone", "zone.enter:other",
                                                "other.enter:zone"}));
    events.clear();
    // Two triggers: each must admit the other.
    zone->triggerLayers = kAllLayers;
    engine().destroy(other);
    mover->getComponent<Collider>()->setTrigger(true);
    // The zone now accepts every layer, but the ball names only layer 3 and the zone is on layer
    // 0, so the refusal of one side is enough to prevent the pair.
    mover->getComponent<Collider>()->triggerLayers = layerBit(3);
    engine().step();
    // Only this entry is counted, since the other ball's destruction in the same step may log
    // events of its own.
    EXPECT_EQ(std::count(events.begin(), events.end(), "zone.enter:ball"), 0);
    mover->getComponent<Collider>()->triggerLayers = kAllLayers;
    events.clear();
    engine().step();
    EXPECT_EQ(events, (std::vector<std::string>{"zone.enter:ball", "ball.enter:zone"}));
}

// A trigger that stays put is paired only with what moves into it; one that moves also pairs with
// still colliders it passes over, whatever moves elsewhere in the world.
TEST_F(Triggers, AStillTriggerHearsOnlyMoversAndAMovingOneHearsStillCollidersToo) {
    buildPass();
    Collider& wall = addBox(engine(), "wall", {2.5f, 0, 0}, {0.5f, 2, 2}, 11);  // x 2.25..2.75
    wall.object().addComponent<EventLog>(&events);
    auto& far = addSphere(engine(), "far", {40, 0, 0}, 0.5f, 11).object();
    far.addComponent<RigidBody>()->setKinematic(true);
    far.addComponent<EventLog>(&events);
    mover->getComponent<Collider>()->setTrigger(true);
    // At x 1.25 the ball's edge is at 1.75, half a metre short of the wall, so nothing has been
    // met yet.
    runUntil(1.25f);
    EXPECT_TRUE(events.empty());
    runUntil(4.25f);  // over the still wall, out, and into the still zone
    // Gives the position of an event's first entry, or the size of the log if it is absent. That
    // is why the first check compares with the size: a missing enter would otherwise look like a
    // very late one.
    auto at = [&](const std::string& e) {
        return std::find(events.begin(), events.end(), e) - events.begin();
    };
    ASSERT_LT(at("ball.enter:wall"), static_cast<long>(events.size())) << "the moving trigger meets the wall";
    EXPECT_LT(at("ball.enter:wall"), at("ball.exit:wall"));
    EXPECT_LT(at("ball.exit:wall"), at("zone.enter:ball"));
    // This also covers a missing zone enter, which the order check above would let pass as the
    // size of the log.
    EXPECT_EQ(std::count(events.begin(), events.end(), "zone.enter:ball"), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.find("far") != std::string::npos; }),
              0)
        << "a mover far from every trigger pairs with none";
}

}  // namespace
}  // namespace salvo
