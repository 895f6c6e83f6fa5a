// The character mover: walls, sliding, steps, gravity, ground snapping, triggers.
#include <cmath>

#include "physics_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using testing::addBox;
using testing::EventLog;

// Moves a character through small scenes and checks where its feet end up. build() loads a floor
// and a player with a capsule, an event recorder and the mover, then lets the test add obstacles;
// calling it again loads a fresh scene and repoints player. walkFor() steps the engine and then
// walks once per frame, since the mover is driven by the test. Several tests first walk at zero
// velocity for 0.1 s so that the player has settled before the measured walk.
class Mover : public testing::EngineTest {
  protected:
    CharacterMover* player = nullptr;
    // Recorders on different objects may write here, so their entries share one order.
    std::vector<std::string> events;

    // A 20 m floor with its top at y 0, the player's feet at `start`, plus whatever `extra` adds.
    void build(Vec3 start, std::function<void(Engine&)> extra = {}) {
        loadScene([&, start, extra](Engine& e) {
            addBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
            auto& p = e.createObject("player");
            p.setTag("PlayerNew");
            p.setLayer(11);
            p.transform().setPosition(start);
            auto* cap = p.addComponent<CapsuleCollider>();
            // Lifts the capsule 1 m above the object's origin, so the origin lies at the feet and
            // feet() can return the object's position.
            cap->setCenter({0, 1, 0});
            p.addComponent<EventLog>(&events);
            player = p.addComponent<CharacterMover>();
            if (extra) extra(e);
        });
    }
    Vec3 feet() const { return player->transform().position(); }
    // Walks for `seconds` of game time in 1/60 s frames.
    uint32_t walkFor(Vec3 velocity, float seconds) {
        uint32_t flags = 0;
        // Adding 0.5 rounds to the nearest frame count. Without it, a product that came out as
        // 17.99 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            engine().step();
            // The delta time is read after the step, so it belongs to this frame. Flags are OR-ed
            // together, so a touch in a single frame is still reported at the end.
            flags |= player->walk(velocity, engine().time().deltaTime());
        }
        return flags;
    }
};

TEST_F(Mover, FallsUnderGravityAndStandsOnTheGround) {
    build({0, 3, 0});
    // At 9.81 m/s² a fall of 0.3 s reaches about -2.9 m/s and covers less than 0.5 m of the 3 m,
    // so the player is still in the air.
    walkFor({}, 0.3f);
    EXPECT_FALSE(player->isGrounded());
    EXPECT_LT(player->verticalSpeed(), -2.0f);
    walkFor({}, 1.0f);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);
    // Exactly zero: landing must clear the falling speed, or it would carry into the next fall.
    EXPECT_EQ(player->verticalSpeed(), 0.0f);
}

TEST_F(Mover, StopsAtAWallAndSlidesAlongIt) {
    build({0, 0, 0}, [](Engine& e) { addBox(e, "wall", {3.25f, 1.5f, 0}, {0.5f, 3, 20}); });
    walkFor({}, 0.1f);
    // 2 s at 3 m/s is 6 m, well past the wall's face at x 3, so the wall must be what stops the
    // player.
    uint32_t flags = walkFor({3, 0, 0}, 2.0f);
    EXPECT_TRUE(flags & CharacterMover::kSides);
    EXPECT_NEAR(feet().x, 3 - 0.5f, 0.05f) << "the capsule's side rests against the wall";
    // The strict bound asks for a small gap between capsule and wall.
    EXPECT_LT(feet().x, 2.5f);
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);

    float z = feet().z;
    walkFor({3, 0, 3}, 1.0f);
    EXPECT_NEAR(feet().z, z + 3.0f, 0.2f) << "the part of the motion along the wall is kept";
    EXPECT_LT(feet().x, 2.5f);
    EXPECT_TRUE(player->isGrounded());
}

TEST_F(Mover, ClimbsALowStepButNotAHighBlock) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.25f, true}, Case{0.6f, false}}) {
        // The block's near face is at x 3, and its centre at half its height puts its base on the
        // floor.
        build({0, 0, 0}, [c](Engine& e) { addBox(e, "step", {5, c.height / 2, 0}, {4, c.height, 4}); });
        walkFor({}, 0.1f);
        walkFor({3, 0, 0}, 2.0f);
        if (c.climbs) {
            EXPECT_GT(feet().x, 3.5f) << c.height;
            EXPECT_NEAR(feet().y, c.height, 0.03f);
            EXPECT_TRUE(player->isGrounded());
        } else {
            // The capsule's 0.5 m radius stops the centre 0.5 m before the face at x 3.
            EXPECT_NEAR(feet().x, 2.5f, 0.05f) << c.height;
            EXPECT_NEAR(feet().y, 0.0f, 0.03f);
        }
    }
}

TEST_F(Mover, KeepsToTheGroundWalkingDownStairs) {
    build({0, 0.8f, 0}, [](Engine& e) {
        for (int i = 0; i < 4; ++i) {  // landings 0.2 m apart going down along +x
            float top = 0.8f - 0.2f * static_cast<float>(i);
            addBox(e, "stair" + std::to_string(i), {static_cast<float>(i), top / 2, 0}, {1, top, 4});
        }
    });
    walkFor({}, 0.1f);
    ASSERT_TRUE(player->isGrounded());
    int airborne = 0;
    for (int i = 0; i < 90; ++i) {  // 4.5 m: down all four stairs onto the floor
        engine().step();
        player->walk({3, 0, 0}, engine().time().deltaTime());
        // Checked every frame, because one airborne frame at a stair edge would not show in the
        // final position.
        if (!player->isGrounded()) ++airborne;
    }
    EXPECT_EQ(airborne, 0) << "each 0.2 m drop is within the snapping reach";
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);
}

TEST_F(Mover, ItsCapsuleIsSeenByRaysAndEntersTriggers) {
    build({0, 0, 0}, [this](Engine& e) {
        // The zone's recorder shares the player's vector, so the test can check which side is told
        // first.
        addBox(e, "zone", {3, 1, 0}, {2, 2, 2}, 0, true).object().addComponent<EventLog>(&events);
    });
    auto hit = engine().subsystem<PhysicsWorld>().raycast({0, 1, -5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->collider->object().compareTag("PlayerNew"));
    EXPECT_EQ(hit->collider->object().layer(), 11);
    // The zone begins at x 2, so the capsule's front touches it once the centre is at x 1.5, after
    // about 0.5 s.
    walkFor({3, 0, 0}, 1.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "zone.enter:player");
    EXPECT_EQ(events[1], "player.enter:zone");
}

TEST_F(Mover, TimeScaleZeroHoldsAWalk) {
    build({0, 0, 0});
    // Settles the player while time still runs, so the exact comparison below sees the walk alone.
    walkFor({}, 0.1f);
    engine().time().timeScale = 0;
    Vec3 before = feet();
    walkFor({3, 0, 0}, 1.0f);
    EXPECT_EQ(feet(), before);
}

TEST_F(Mover, WithoutACapsuleItLogsOnceAndStaysPut) {
    CharacterMover* bare = nullptr;
    loadScene([&](Engine& e) { bare = e.createObject("bare").addComponent<CharacterMover>(); });
    EXPECT_EQ(bare->move({1, 0, 0}), CharacterMover::kNone);
    bare->move({1, 0, 0});
    // Two refused moves leave one log line, so a mover used every frame would not flood the log.
    EXPECT_EQ(log_->count("needs a capsule collider"), 1);
    EXPECT_EQ(bare->transform().position(), Vec3{});
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

TEST_F(Mover, WalksUpAGentleRampButNotASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{30, true}, Case{60, false}}) {
        float run = 3.0f;
        // For a run of 3 m, 30 degrees rises about 1.73 m and 60 degrees about 5.2 m.
        float rise = run * std::tan(c.degrees * 3.14159265f / 180);
        build({0, 0, 0}, [&](Engine& e) {
            auto* ramp = e.createObject("ramp").addComponent<MeshCollider>();
            // A slope from x 2 (floor level) up to x 2 + run, with a flat top beyond it.
            ramp->setMesh(
                {{2, 0, -5}, {2, 0, 5}, {2 + run, rise, 5}, {2 + run, rise, -5}, {9, rise, 5}, {9, rise, -5}},
                {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5});
        });
        walkFor({}, 0.1f);
        walkFor({2, 0, 0}, 3.0f);
        if (c.climbs) {
            // 3 s at 2 m/s is up to 6 m. The slope ends at x 5, so x 5.5 means the player is on
            // the flat top.
            EXPECT_GT(feet().x, 5.5f) << c.degrees;
            EXPECT_NEAR(feet().y, rise, 0.05f) << c.degrees;
            EXPECT_TRUE(player->isGrounded());
        } else {
            EXPECT_LT(feet().x, 2.5f) << c.degrees;
            // The steep slope is already about 0.87 m high at x 2.5, so a height under 0.35 m
            // shows the player did not climb it.
            EXPECT_LT(feet().y, 0.35f) << c.degrees;
        }
    }
}

}  // namespace
}  // namespace salvo
