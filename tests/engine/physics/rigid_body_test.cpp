// Rigid bodies: gravity, force modes, kinematic and dynamic switching, rotation freezing,
// continuous collision detection, ignored pairs in the simulation.
#include "physics_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using testing::addBox;
using testing::addSphere;

// Each test runs at a fixed frame time of 0.02 s, so frame counts turn into simulated time: 25
// frames are 0.5 s and 50 are 1 s. The expected positions and speeds below rest on that.
class Bodies : public testing::EngineTest {
  protected:
    void SetUp() override { engine().setFrameTime(0.02f); }
    // Returns the component by reference; the tests keep its address after the `loadScene`
    // callback ends, so it has to stay in place while its object lives.
    RigidBody& addBody(SceneObject& o, float mass = 1) {
        auto* b = o.addComponent<RigidBody>();
        b->setMass(mass);
        return *b;
    }
};

TEST_F(Bodies, ADynamicBodyFallsUnderGravityAndDrivesItsObject) {
    RigidBody* body = nullptr;
    loadScene([&](Engine& e) { body = &addBody(addSphere(e, "ball", {0, 10, 0}, 0.5f).object()); });
    engine().runFrames(50);  // 1 s
    // The exact fall is 4.905 m, to y 5.095. Adding up 50 steps of 0.02 s can differ from the
    // exact curve by about 0.1 m, which the tolerance has to cover.
    EXPECT_NEAR(body->transform().position().y, 10 - 0.5f * 9.81f, 0.25f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
}

TEST_F(Bodies, ForceModesChangeVelocityAsTheirDefinitionsSay) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one 0.02 s step, force 10 along x, mass 2
    };
    // Mass and step length enter each mode differently: Force uses both (0.1), Acceleration leaves
    // out the mass (0.2), Impulse leaves out the time (5), VelocityChange leaves out both (10).
    // Mass 2 keeps the four results apart.
    for (Case c : {Case{ForceMode::Force, 10 * 0.02f / 2}, Case{ForceMode::Acceleration, 10 * 0.02f},
                   Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10.0f}}) {
        RigidBody* body = nullptr;
        // Each mode gets a newly built ball, so no speed from the mode before it can add to the
        // result.
        loadScene([&](Engine& e) {
            body = &addBody(addSphere(e, "ball", {0, 0, 0}, 0.5f).object(), 2);
            body->setUseGravity(false);
            body->setAngularDrag(0);
        });
        body->addForce({10, 0, 0}, c.mode);
        engine().step();
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-3f) << static_cast<int>(c.mode);
        // No force is added before this second step. A force that stayed stored would act again
        // and take the Force case from 0.1 to 0.2.
        engine().step();
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-3f) << "applied once";
    }
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformThenTurnsDynamicAndTakesAnImpulse) {
    RigidBody* bone = nullptr;
    loadScene([&](Engine& e) {
        bone = &addBody(addBox(e, "chest", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 13).object(), 2);
        bone->setKinematic(true);
    });
    engine().runFrames(10);
    EXPECT_EQ(bone->transform().position(), (Vec3{0, 5, 0})) << "a kinematic body does not fall";
    // The move is made on the transform, not through the body, so the step has to carry the new
    // pose into the physics world without writing the old one back.
    bone->transform().setPosition({1, 5, 0});
    engine().step();
    EXPECT_EQ(bone->transform().position(), (Vec3{1, 5, 0}));
    // The ray goes straight up at x 1. The box spanned x -0.25 to 0.25 before the move, so a hit
    // here can only come from its new place.
    auto hit = engine().subsystem<PhysicsWorld>().raycast({1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(hit) << "the world followed the moved transform";
    EXPECT_EQ(hit->rigidBody, bone);
    bone->addForce({100, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(bone->velocity(), Vec3{}) << "a kinematic body takes no force";

    bone->setKinematic(false);
    bone->addForce({10, 0, 0}, ForceMode::Impulse);
    // Read without a step in between: an impulse changes the velocity at once, 10 / 2 = 5. The
    // impulse of 100 given while kinematic must be gone, not stored, or this would read 55.
    EXPECT_NEAR(bone->velocity().x, 5.0f, 1e-4f);
    engine().runFrames(25);  // 0.5 s
    EXPECT_NEAR(bone->transform().position().x, 1 + 2.5f, 0.1f);
    // The free fall over 0.5 s is about 1.23 m, so the body ends near y 3.77, below the limit of
    // 4.
    EXPECT_LT(bone->transform().position().y, 5 - 1.0f);

    // The body is moving sideways and falling at this point; turning kinematic has to drop that
    // velocity as well as hold the pose.
    bone->setKinematic(true);
    Vec3 held = bone->transform().position();
    engine().runFrames(10);
    EXPECT_EQ(bone->transform().position(), held);
    EXPECT_EQ(bone->velocity(), Vec3{});
}

TEST_F(Bodies, FrozenRotationIgnoresTorqueAndContactsSpinFreeBodies) {
    RigidBody* frozen = nullptr;
    RigidBody* free = nullptr;
    loadScene([&](Engine& e) {
        frozen = &addBody(addBox(e, "frozen", {0, 0, 0}, {1, 1, 1}).object());
        free = &addBody(addBox(e, "free", {5, 0, 0}, {1, 1, 1}).object());
        frozen->setFreezeRotation(true);
        for (RigidBody* b : {frozen, free}) b->setUseGravity(false);
    });
    // VelocityChange leaves inertia out, so the free box starts at 5 rad/s. In 0.2 s it turns
    // about 1 rad, near 57 degrees, which leaves the limits of 4 and 10 ample room for drag.
    for (RigidBody* b : {frozen, free}) b->addTorque({0, 5, 0}, ForceMode::VelocityChange);
    engine().runFrames(10);
    EXPECT_EQ(frozen->angularVelocity(), Vec3{});
    EXPECT_EQ(frozen->transform().rotation(), Quat{});
    EXPECT_GT(free->angularVelocity().y, 4.0f);
    EXPECT_GT(angleBetween(free->transform().rotation(), Quat{}), 10.0f);
}

TEST_F(Bodies, ContinuousDetectionStopsAFastBodyThatDiscreteLetsThrough) {
    // At 300 m/s a step covers 6 m, so the ball's checked positions are z 6 and then 12, while the
    // wall fills 9.95 to 10.05. Discrete finds no overlap at either; Continuous has to look along
    // the path between them.
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        RigidBody* shot = nullptr;
        loadScene([&](Engine& e) {
            addBox(e, "wall", {0, 0, 10}, {4, 4, 0.1f});
            shot = &addBody(addSphere(e, "shot", {0, 0, 0}, 0.1f).object(), 0.1f);
            shot->setUseGravity(false);
            shot->setCollisionDetectionMode(mode);
        });
        shot->setVelocity({0, 0, 300});
        engine().runFrames(10);
        if (mode == CollisionDetectionMode::Discrete) {
            EXPECT_GT(shot->transform().position().z, 11.0f) << "6 m per step jumps the 0.1 m wall";
        } else {
            EXPECT_LT(shot->transform().position().z, 10.0f);
        }
    }
}

TEST_F(Bodies, IgnoredPairsPassThroughEachOtherAndRestoredPairsCollideAgain) {
    Collider* floor = nullptr;
    RigidBody* crate = nullptr;
    loadScene([&](Engine& e) {
        // The floor's top is at y 0, so a crate 1 m high rests with its centre at 0.5.
        floor = &addBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
        crate = &addBody(addBox(e, "crate", {0, 1, 0}, {1, 1, 1}).object());
    });
    engine().runFrames(50);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    PhysicsWorld& w = engine().subsystem<PhysicsWorld>();
    // The crate already rests on the floor, so the standing contact has to give way too, not just
    // later ones. 0.5 s of fall then takes it from 0.5 to about -0.73.
    w.ignoreCollision(*crate->collider(), *floor);
    engine().runFrames(25);
    EXPECT_LT(crate->transform().position().y, -0.5f) << "it falls through the floor it ignores";
    w.ignoreCollision(*crate->collider(), *floor, false);
    // Asked with the two colliders swapped: a pair has no order.
    EXPECT_FALSE(w.isIgnoringCollision(*floor, *crate->collider()));
    crate->transform().setPosition({0, 1, 0});
    // Clears the speed gathered in the fall, so the second landing starts from rest like the
    // first.
    crate->setVelocity({});
    engine().runFrames(50);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// The body uses the first enabled collider in the order they were added. The change shows as soon
// as `setEnabled` returns, and the body goes on being simulated with its new collider.
TEST_F(Bodies, ABodyMovesOnToTheNextColliderWhenItsOwnIsDisabled) {
    RigidBody* body = nullptr;
    Collider* first = nullptr;
    Collider* second = nullptr;
    loadScene([&](Engine& e) {
        auto& o = e.createObject("thing");
        o.transform().setPosition({0, 10, 0});
        first = o.addComponent<BoxCollider>();
        second = o.addComponent<SphereCollider>();
        body = o.addComponent<RigidBody>();
    });
    EXPECT_EQ(body->collider(), first);
    first->setEnabled(false);
    EXPECT_EQ(body->collider(), second);
    engine().runFrames(10);
    EXPECT_LT(body->transform().position().y, 10.0f);
    body->setEnabled(false);
    EXPECT_EQ(body->collider(), nullptr);
    Vec3 held = body->transform().position();
    engine().runFrames(10);
    EXPECT_EQ(body->transform().position(), held);
}

TEST_F(Bodies, ANonPositiveMassIsRefusedWithALogLine) {
    RigidBody* body = nullptr;
    loadScene([&](Engine& e) { body = &addBody(addSphere(e, "ball", {0, 0, 0}, 0.5f).object(), 3); });
    // The refused call leaves the earlier mass of 3 in force instead of clamping to some smallest
    // value.
    body->setMass(0);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(log_->contains("mass must be above 0"));
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

TEST_F(Bodies, ARagdollOfParentedBonesFallsTogetherOnceMadeDynamic) {
    RigidBody* chest = nullptr;
    RigidBody* head = nullptr;
    loadScene([&](Engine& e) {
        auto& c = e.createObject("Chest");
        c.transform().setPosition({0, 5, 0});
        c.addComponent<BoxCollider>()->setSize({0.4f, 0.5f, 0.3f});
        chest = c.addComponent<RigidBody>();
        auto& h = e.createObject("Head", &c);
        h.transform().setLocalPosition({0, 0.6f, 0});
        h.addComponent<SphereCollider>()->setRadius(0.12f);
        head = h.addComponent<RigidBody>();
        for (RigidBody* b : {chest, head}) b->setKinematic(true);
    });
    engine().runFrames(5);
    // Only the chest is moved. The kinematic head has to get its x from the parent transform, not
    // hold the world position of the last step.
    chest->transform().setPosition({1, 5, 0});  // the animated body moves its bones
    engine().step();
    EXPECT_NEAR(head->transform().position().x, 1.0f, 1e-4f);
    for (RigidBody* b : {head, chest}) b->setKinematic(false);  // child first: order must not matter
    engine().runFrames(15);                                     // 0.3 s of free fall
    EXPECT_NEAR(chest->transform().position().y, 5 - 0.5f * 9.81f * 0.09f, 0.1f);
    // The bones start 0.6 m apart and both fall about 0.44 m. If the chest's fall were also passed
    // down to its child, the head would drop twice and the gap would shrink to about 0.16.
    EXPECT_NEAR(head->transform().position().y - chest->transform().position().y, 0.6f, 1e-3f)
        << "each bone keeps its own simulated pose; the parent's move is not added to the child";
}

TEST_F(Bodies, ABodyAtRestSleepsAndWakesForForcesMovesAndTheLossOfItsSupport) {
    RigidBody* body = nullptr;
    BoxCollider* floor = nullptr;
    loadScene([&](Engine& e) {
        floor = &addBox(e, "floor", {0, -0.5f, 0}, {10, 1, 10});
        body = &addBody(addBox(e, "crate", {0, 0.6f, 0}, {1, 1, 1}).object());
    });
    engine().runSeconds(4.0);
    ASSERT_TRUE(body->isSleeping()) << "resting on the floor";
    Vec3 rest = body->transform().position();
    EXPECT_NEAR(rest.y, 0.5f, 0.05f);
    // The stamp shows writes that a position check would miss, such as storing the same pose again
    // in each step.
    uint64_t moved = body->transform().movedAt();
    engine().runFrames(10);
    EXPECT_EQ(body->transform().movedAt(), moved) << "a sleeping body does not write its pose";

    body->addForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->isSleeping());
    engine().step();
    EXPECT_GT(body->transform().position().y, rest.y);
    // Thrown up at 5 m/s, the crate is in the air for about 1 s; the rest of the time is for
    // settling and falling asleep.
    engine().runSeconds(5.0);
    ASSERT_TRUE(body->isSleeping());

    // Still above the floor, which spans x -5 to 5, so the crate drops 1.5 m and can come to rest
    // a third time.
    body->transform().setPosition({3, 2, 0});
    engine().step();
    EXPECT_FALSE(body->isSleeping()) << "moved from outside, it falls again";
    engine().runSeconds(5.0);
    ASSERT_TRUE(body->isSleeping());

    // Nothing touches the crate itself here, so losing the floor has to wake it. In 0.5 s it then
    // falls from 0.5 to about -0.73.
    engine().destroy(floor->object());
    engine().runSeconds(0.5);
    EXPECT_FALSE(body->isSleeping());
    EXPECT_LT(body->transform().position().y, 0.0f) << "its support went, so it falls";
}

}  // namespace
}  // namespace salvo
