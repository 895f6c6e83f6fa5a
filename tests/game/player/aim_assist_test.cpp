// Aim assist with real enemies of the AI kit and the real player rig: the pull towards the chest
// marker, its gate on the player's swipe, walls, the switch, and how fast the view gets on target.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "aim_scene.hpp"
#include "engine/scalar.hpp"
#include "engine/physics/collider.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/smooth_mouse_look.hpp"

namespace salvo::aimtest {
namespace {

using AimAssistTest = AimScene;

// Checks the size, direction and gate of the pull against the formula it should follow. With the
// view 1 degree left of the chest, the offset is about 0.01745 long and k is about 0.9975, so at
// 60 frames per second the expected x is 0.01745 / 7 * 0.9975 * 10000 / 60, about 0.41.
TEST_F(AimAssistTest, PullFollowsTheErrorAndTurnsTheViewOnlyWhileNotSwiping) {
    build();
    Enemy en = spawnEnemy({0, 0, 3.5f});
    ASSERT_TRUE(en.chest);
    settle();
    Vec3 chest = en.chest->transform().position();

    struct Case {
        float yawOff, pitchOff;
    };
    // The offsets turn the view away from the chest, so the pull must carry the opposite sign: yaw
    // -1 leaves the chest on the right and needs a positive x.
    for (Case c : {Case{-1, 0}, Case{-2, 0}, Case{1.5f, 0}, Case{0, -1.5f}, Case{0, 1}}) {
        SCOPED_TRACE(::testing::Message() << "view off by yaw " << c.yawOff << " pitch " << c.pitchOff);
        viewAt(chest, c.yawOff, c.pitchOff);
        // The look step has nothing left to ease, so the aim step sees exactly this pose.
        Transform& cam = rig.camera->transform();
        // The difference of two unit vectors is nearly as long as the angle between them in
        // radians when that angle is small. That is what lets the later check compare the pull
        // with an angle.
        Vec3 offset = (chest - eye()).normalized() - cam.forward();
        // In camera space x is the error to the right and y the error upwards, the two axes the
        // look control is turned by.
        Vec3 local = cam.inverseTransformDirection(offset);
        float k = (7.0f - offset.magnitude()) / 7.0f;
        // Read before the step, because the step itself moves both angles by the correction.
        float yawBefore = look->rotationX, pitchBefore = look->rotationY;
        engine().step();
        float dt = engine().time().deltaTime();
        ASSERT_EQ(aim->currentHitObject.get(), en.chest);
        EXPECT_NEAR(look->LastAimAssist.x, local.x / 7.0f * k * 10000.0f * dt, 1e-3f);
        EXPECT_NEAR(look->LastAimAssist.y, local.y / 7.0f * k * 10000.0f * dt, 1e-3f);
        // Proportional to the angle off the chest, towards it.
        float pull = std::hypot(look->LastAimAssist.x, look->LastAimAssist.y);
        float errorRad = std::hypot(c.yawOff, c.pitchOff) / scalar::kRad2Deg;
        // At 60 frames per second the ratio is about 23.8. The 2 percent of slack covers k, which
        // falls to about 0.995 at 2 degrees, and the difference between chord and angle.
        EXPECT_NEAR(pull / errorRad, 10000.0f * dt / 7.0f, 0.02f * 10000.0f * dt / 7.0f);
        // An axis with no offset has no direction to check, so its sign is left out.
        if (c.yawOff != 0) {
            EXPECT_EQ(look->LastAimAssist.x > 0, c.yawOff < 0) << "turns towards the chest";
        }
        if (c.pitchOff != 0) {
            EXPECT_EQ(look->LastAimAssist.y > 0, c.pitchOff < 0) << "tilts towards the chest";
        }
        // LastAimAssist is the correction before the sensitivity; the view moves by the product of
        // the two, added to the angle it had.
        EXPECT_NEAR(look->rotationX - yawBefore, look->sensitivityAmt * look->LastAimAssist.x, 1e-4f);
        EXPECT_NEAR(look->rotationY - pitchBefore, look->sensitivityAmt * look->LastAimAssist.y, 1e-4f);
    }

    // A swipe, however small, keeps the correction out of the view in that frame.
    viewAt(chest, -2, 0);
    // Far below the correction: the swipe contributes 0.001 * 10 = 0.01 before the sensitivity,
    // while 2 degrees of error give about 0.83. A correction leaking into the view would stand out
    // clearly.
    const float swipe = 0.001f;
    touch().setAxis("Mouse X", swipe);
    float yawBefore = look->rotationX;
    // Cleared so that the value found after the step must have been computed in that frame and
    // cannot be left over from the cases above.
    look->LastAimAssist = {};
    engine().step();
    EXPECT_FALSE(look->useAim);
    EXPECT_GT(look->LastAimAssist.x, 0.5f) << "the correction is still computed";
    EXPECT_NEAR(look->rotationX - yawBefore, look->sensitivityAmt * swipe * 10.0f, 1e-4f)
        << "only the swipe turned the view";
    // With the axis back at zero the very next frame applies the correction again; there is no
    // delay after a swipe.
    touch().setAxis("Mouse X", 0);
    yawBefore = look->rotationX;
    engine().step();
    EXPECT_TRUE(look->useAim);
    EXPECT_NEAR(look->rotationX - yawBefore, look->sensitivityAmt * look->LastAimAssist.x, 1e-4f);
}

// The marker is acquired first and the wall put up afterwards, so the test covers losing a target
// and not merely failing to find one.
TEST_F(AimAssistTest, AWallInFrontOfTheEnemyStopsThePullAndForgetsTheMarker) {
    build();
    Enemy en = spawnEnemy({0, 0, 3.5f});
    settle();
    Vec3 chest = en.chest->transform().position();
    viewAt(chest, -1, 0);
    engine().step();
    ASSERT_EQ(aim->currentHitObject.get(), en.chest);
    ASSERT_LT(aim->currentHitDistance, 3.5f);

    SceneObject& wall = engine().createObject("Wall");
    // The wall stands at z = 2, between the player at the origin and the enemy at z = 3.5, and is
    // wide enough to cover the ray 1 degree beside the chest.
    wall.transform().setPosition({0, 1.5f, 2});
    wall.addComponent<BoxCollider>()->setSize({4, 3, 0.2f});
    // The frame before has already pulled the view, so the 1 degree error is set up again; any
    // pull through the wall would then show in the yaw.
    viewAt(chest, -1, 0);
    Vec2 lastPull = look->LastAimAssist;
    float yaw = look->rotationX;
    engine().runFrames(3);
    EXPECT_FALSE(aim->currentHitObject);
    // Losing the marker also puts the distance back to its maximum, so object and distance change
    // together.
    EXPECT_EQ(aim->currentHitDistance, aim->maxDistance);
    EXPECT_EQ(look->rotationX, yaw) << "no pull through the wall";
    EXPECT_EQ(look->LastAimAssist.x, lastPull.x) << "no correction was handed to the look control";
    // The ray record itself stays filled: it names the wall, although the wall is no target.
    ASSERT_TRUE(aim->hit);
    EXPECT_EQ(aim->hit->collider.get(), wall.getComponent<BoxCollider>());
}

// The side wall gives the ray something to land on once the view turns away, since it is a hit on
// scenery that drops the marker here.
TEST_F(AimAssistTest, SwitchedOffItKeepsTheLastMarkerUntilOnAgainAndOffTheMarker) {
    build([](Engine& e) {
        SceneObject& wall = e.createObject("SideWall");
        wall.transform().setPosition({6, 1.5f, 6});
        wall.addComponent<BoxCollider>()->setSize({0.5f, 3, 6});
    });
    Enemy en = spawnEnemy({0, 0, 3.5f});
    settle();
    viewAt(en.chest->transform().position(), -1, 0);
    engine().step();
    ASSERT_EQ(aim->currentHitObject.get(), en.chest);

    // Switched off before the view turns; a frame with the assist on and the ray on the wall would
    // drop the marker too early.
    aim->updateAim = false;
    viewAt({6, 1.5f, 6});
    Vec2 lastPull = look->LastAimAssist;
    float yaw = look->rotationX;
    engine().runFrames(10);
    EXPECT_EQ(aim->currentHitObject.get(), en.chest) << "no ray is cast while the assist is off";
    EXPECT_EQ(look->LastAimAssist.x, lastPull.x);
    EXPECT_EQ(look->rotationX, yaw);

    aim->updateAim = true;
    engine().step();
    EXPECT_FALSE(aim->currentHitObject) << "the first ray on scenery forgets it";
}

// Two enemies stand 0.8 m apart so that the ray can pass from one marker straight to the other
// with no scenery hit in between.
TEST_F(AimAssistTest, TheMarkerFirstHitStaysUntilItIsGone) {
    build();
    Enemy a = spawnEnemy({-0.4f, 0, 3.5f});
    Enemy b = spawnEnemy({0.4f, 0, 3.5f});
    settle();
    viewAt(a.chest->transform().position());
    engine().step();
    ASSERT_EQ(aim->currentHitObject.get(), a.chest);
    // The view rests half a degree left of b's chest. A pull towards b would be positive and one
    // towards a negative, so the sign alone tells which marker is held.
    viewAt(b.chest->transform().position(), -0.5f, 0);
    engine().step();
    EXPECT_EQ(aim->currentHitObject.get(), a.chest) << "resting on another marker keeps the first";
    EXPECT_LT(look->LastAimAssist.x, 0) << "and pulls towards the first";

    // Dying enemies lose their marker; the one under the ray then takes its place.
    engine().destroy(*a.chest);
    // One frame lets the removal take effect. The view is aimed again afterwards, because that
    // frame may have moved it.
    engine().step();
    viewAt(b.chest->transform().position(), -0.5f, 0);
    engine().step();
    EXPECT_EQ(aim->currentHitObject.get(), b.chest);
    EXPECT_GT(look->LastAimAssist.x, 0);
}

// The hit record outlives the collider it names: the reference in it reads as empty, while plain
// values such as the distance stay.
TEST_F(AimAssistTest, TheKeptRayHitReadsAbsentOnceItsColliderIsGone) {
    build([](Engine& e) {
        SceneObject& wall = e.createObject("Wall");
        wall.transform().setPosition({0, 1.5f, 5});
        wall.addComponent<BoxCollider>()->setSize({4, 3, 0.2f});
    });
    settle();
    setView(0, 0);
    engine().step();
    ASSERT_TRUE(aim->hit && aim->hit->collider);
    aim->updateAim = false;  // nothing overwrites the record now
    engine().destroy(*engine().findObject("Wall"));
    engine().step();
    ASSERT_TRUE(aim->hit);
    EXPECT_FALSE(aim->hit->collider);
    // The wall is centred at z = 5 and 0.2 thick, so its near face, where the ray ended, is at
    // 4.9.
    EXPECT_NEAR(aim->hit->distance, 5 - 0.1f, 1e-3f);
}

// NewAutoAimAssist is called directly here; the ordinary frame step has to come up empty first,
// which shows that the marker comes from the sphere cast.
TEST_F(AimAssistTest, TheSphereCastVariantPullsTowardsANearbyLivingChest) {
    build();
    Enemy en = spawnEnemy({0, 0, 5});
    settle();
    Vec3 chest = en.chest->transform().position();
    viewAt(chest, 12, 0);  // the view ray passes beside the enemy into the sky
    engine().step();
    ASSERT_FALSE(aim->currentHitObject);

    aim->NewAutoAimAssist();
    EXPECT_EQ(aim->currentHitObject.get(), en.chest);
    EXPECT_TRUE(std::any_of(aim->objects.begin(), aim->objects.end(),
                            [&](const ObjectRef& o) { return o.get() == en.chest; }));
    EXPECT_LT(look->LastAimAssist.x, 0) << "towards the chest on the left";

    en.health->applyDamage(1000);
    // Zeroed after the kill, so that an untouched zero proves no pull was handed over. The marker
    // is still reported, as no frame has run since the damage.
    look->LastAimAssist = {};
    aim->NewAutoAimAssist();
    EXPECT_EQ(aim->currentHitObject.get(), en.chest);
    EXPECT_EQ(look->LastAimAssist.x, 0) << "no pull towards a dead enemy";

    setView(-90, 0);
    aim->NewAutoAimAssist();
    EXPECT_FALSE(aim->currentHitObject) << "out of the sphere, forgotten";
}

// From a view 3 degrees off the chest: the first frame the view is within 0.5 degrees of it, the
// frame from which it stays within, and how far it swings past on the way.
TEST_F(AimAssistTest, FromThreeDegreesOffTheChestOnTargetWithinAFractionOfASecond) {
    // What decides a case is the sideways distance at the chest: 3 degrees is about 0.18 m at 3.5
    // m but 0.52 m at 10 m, where the ray misses the collider. One degree at 10 m is 0.17 m and
    // hits.
    struct Case {
        const char* name;
        float distance, yawOff, pitchOff;
        bool reaches;
    };
    for (Case c :
         {Case{"3.5 m, 3 deg beside", 3.5f, 3, 0, true}, Case{"3.5 m, 3 deg below", 3.5f, 0, -3, true},
          Case{"3.5 m, 3 deg diagonal", 3.5f, 2.1f, 2.1f, true}, Case{"10 m, 1 deg beside", 10, 1, 0, true},
          Case{"10 m, 3 deg beside", 10, 3, 0, false}}) {
        SCOPED_TRACE(c.name);
        build();
        Enemy en = spawnEnemy({0, 0, c.distance});
        settle();
        Vec3 chest = en.chest->transform().position();
        viewAt(chest, c.yawOff, c.pitchOff);
        int first = -1, settled = -1;
        float swing = 0, err = 0;
        // 120 frames are 2 s at 60 frames per second, which is why the printout calls the last
        // error the one after 2 s.
        for (int frame = 1; frame <= 120; ++frame) {
            engine().step();
            err = viewErrorDeg(chest);
            if (err <= 0.5f) {
                // The first frame on target is kept for good, while settled starts over whenever
                // the error grows past 0.5. Errors of 3, 0.4, 0.7 and 0.3 give first = 2, settled
                // = 4 and a swing of 0.7.
                if (first < 0) first = frame;
                if (settled < 0) settled = frame;
            } else {
                settled = -1;
            }
            if (first > 0) swing = std::max(swing, err);
        }
        std::printf(
            "[ aim      ] %s: first within 0.5 deg after %d frames (%.3f s), stays within from frame %d "
            "(%.3f s), widest swing after that %.2f deg, after 2 s %.3f deg\n",
            c.name, first, first / 60.0, settled, settled / 60.0, swing, err);
        if (c.reaches) {
            EXPECT_GT(first, 0);
            EXPECT_GT(settled, 0);
            EXPECT_LE(settled, 30) << "a fraction of a second at 60 frames per second";
        } else {
            EXPECT_EQ(first, -1) << "a ray that misses the chest collider never pulls";
            // The error must still be the starting 3 degrees after all frames, which rules out
            // even a slow drift towards the chest.
            EXPECT_NEAR(err, 3.0f, 0.01f);
        }
    }
}

}  // namespace
}  // namespace salvo::aimtest
