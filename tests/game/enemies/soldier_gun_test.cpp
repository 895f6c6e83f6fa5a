// The soldier's gun, motor, ragdoll switch and radar, on a soldier of the real template.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_gun_holder.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_radar.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/ragdoll_controller.hpp"
#include "game/enemies/shooting_range.hpp"
#include "kits/shooter/player_controller.hpp"
#include "soldier_scene.hpp"

namespace salvo::soldiertest {
namespace {

// Fixture for a soldier whose actions the test triggers by hand. SetUp builds the ground and
// player rig, gunner() adds a soldier with a chosen magazine, and shoot() plays the part of the
// shooting clip. After gunner() the motor is off, so a test that needs the animator running either
// switches it on again or calls soldier() directly.
class SoldierGun : public SoldierScene {
  protected:
    void SetUp() override { build(); }
    // A soldier 10 m in front of the player, facing it, holding its gun level; its animator is off
    // so that only the test calls what the clips would call.
    Soldier gunner(int magazine = 10) {
        Soldier s = soldier({0, 0, -10}, {}, false);
        // Set before the first frame, so the soldier starts with this count; it limits only the
        // first magazine, since a reload fills up to 10 whatever was given here.
        s.shooter->totalBullets = magazine;
        engine().step();  // its first frame: the damage receiver sets the animated body up
        s.motor->ToggleMotor(false);
        // The shooting pose points the barrel along the soldier's facing, +z, and so at the player
        // at the origin; the ray tests depend on it.
        s.root->getComponent<EnemyGunHolder>()->SwitchToGunShootingPosition();
        return s;
    }
    AudioSource* audio(const Soldier& s) { return s.root->getComponent<AudioSource>(); }
    PlayerController* player() { return rig.player->getComponent<PlayerController>(); }
    // One shot takes both steps: the muzzle call asks for it, and the frame that follows lets the
    // shooter act, so counters and the kept hit are read after the step.
    void shoot(Soldier& s) {
        s.shooter->ActivateGunMuzzle();
        engine().step();
    }
};

TEST_F(SoldierGun, TenShotsGiveTenRaysAndSoundsThenTheReloadAndReloadingSixTenthsOfASecondLater) {
    Soldier s = gunner();
    for (int i = 0; i < 10; ++i) shoot(s);
    EXPECT_EQ(s.shooter->shotsFired(), 10);
    EXPECT_EQ(audio(s)->oneShotCount(), 10);
    EXPECT_EQ(s.shooter->totalBullets, 0);
    EXPECT_TRUE(s.shooter->reloaded);  // the reload starts on the following frame
    engine().step();
    EXPECT_FALSE(s.shooter->reloaded);
    EXPECT_FALSE(s.shooter->once);
    // Refused while reloading: no muzzle, no shot.
    s.shooter->Shoot = false;
    // Flag and muzzle are both cleared first, so finding them still off after the next call shows
    // that the call was refused.
    s.shooter->DeactivateGunMuzzle();
    s.shooter->ActivateGunMuzzle();
    EXPECT_FALSE(s.shooter->Shoot);
    EXPECT_FALSE(s.shooter->GunMuzzle->activeSelf());
    // The two waits bracket the delay of 0.6 s: nothing at 0.5 s, the trigger set by 0.65 s,
    // counted from the frame that cleared `reloaded`.
    engine().runSeconds(0.5);
    EXPECT_FALSE(s.animator->isTriggerSet("Reloading"));
    engine().runSeconds(0.15);
    EXPECT_TRUE(s.animator->isTriggerSet("Reloading"));
    EXPECT_EQ(s.shooter->shotsFired(), 10);
}

TEST_F(SoldierGun, GunReloadedThenHalfASecondRefillsTenAndFiresOneBulletWithoutTheMuzzle) {
    // Starting with 4 as well as 10 shows that the refill goes to 10 and not back to the starting
    // count: after 4 shots and a reload, 9 are left and 5 have been fired.
    for (int magazine : {10, 4}) {
        SCOPED_TRACE(magazine);
        Soldier s = gunner(magazine);
        for (int i = 0; i < magazine; ++i) shoot(s);
        EXPECT_EQ(s.shooter->shotsFired(), magazine);
        EXPECT_EQ(s.shooter->totalBullets, 0);
        shoot(s);  // the first magazine is the scene's count: nothing more comes out of it
        EXPECT_EQ(s.shooter->shotsFired(), magazine);
        // Longer than the 0.6 s before the reload trigger, so that wait is over when GunReloaded
        // is called as the clip would call it.
        engine().runSeconds(1);
        // With the muzzle off here, the check at the end shows that the bullet fired by the refill
        // did not switch it on.
        s.shooter->DeactivateGunMuzzle();
        s.shooter->GunReloaded();
        EXPECT_TRUE(s.agent->isStopped());
        EXPECT_TRUE(s.animator->isTriggerSet("Shooting"));
        // Checks at 0.45 s and 0.55 s enclose the half second between GunReloaded and the refill.
        engine().runSeconds(0.45);
        EXPECT_EQ(s.shooter->totalBullets, 0);
        engine().runSeconds(0.1);
        EXPECT_EQ(s.shooter->totalBullets, 9);  // refilled to 10, and one fired at once
        EXPECT_EQ(s.shooter->shotsFired(), magazine + 1);
        EXPECT_TRUE(s.shooter->reloaded);
        EXPECT_TRUE(s.shooter->once);
        EXPECT_FALSE(s.shooter->GunMuzzle->activeSelf());
        // The next magazine's soldier stands on the same spot, so this one is removed and a frame
        // run before it is created.
        engine().destroy(*s.root);
        engine().step();
    }
}

TEST_F(SoldierGun, DamageOfTenToTwentyReachesThePlayerOnlyWhenTheRayHitThePlayer) {
    Soldier s = gunner();
    for (int i = 0; i < 5; ++i) {
        shoot(s);
        ASSERT_TRUE(s.shooter->hit.has_value());
        EXPECT_EQ(&s.shooter->hit->collider->object(), rig.player);
        // Read afresh for each shot, because the damage is rolled anew and the loss must equal
        // this call's `damageAmt`.
        float before = player()->hitPoints;
        s.shooter->ApplyDamageToPlayer();
        EXPECT_GE(s.shooter->damageAmt, 10.0f);
        EXPECT_LE(s.shooter->damageAmt, 20.0f);
        EXPECT_FLOAT_EQ(before - player()->hitPoints, s.shooter->damageAmt);
    }
    // Halfway to the player, 4 m wide and reaching up to 2.5 m, so the level ray ends on it.
    SceneObject& w = wall({0, 1, -5}, {4, 3, 0.5f});
    shoot(s);
    ASSERT_TRUE(s.shooter->hit.has_value());
    EXPECT_EQ(&s.shooter->hit->collider->object(), &w);
    float before = player()->hitPoints;
    // The amount is rolled even when the ray struck the wall; only taking it from the player
    // depends on what was hit.
    float rolled = s.shooter->damageAmt;
    s.shooter->ApplyDamageToPlayer();
    EXPECT_NE(s.shooter->damageAmt, rolled);
    EXPECT_EQ(player()->hitPoints, before);
    // The kept hit reads as absent once the wall is gone: still no damage.
    engine().destroy(w);
    engine().step();
    EXPECT_FALSE(s.shooter->hit->collider);
    s.shooter->ApplyDamageToPlayer();
    EXPECT_EQ(player()->hitPoints, before);
    // Seven damage calls were made, but the two after the wall went up add nothing to the count.
    EXPECT_EQ(s.shooter->playerHits(), 5);
}

TEST_F(SoldierGun, TheGunTakesEachPoseOnceAndTheFlagsSayWhichPose) {
    Soldier s = gunner();
    auto* holder = s.root->getComponent<EnemyGunHolder>();
    SceneObject* gun = holder->Gun.get();
    holder->SwitchToGunRunPosition();
    EXPECT_LT(distance(gun->transform().position(), holder->GunRunPosition->transform().position()), 1e-4f);
    EXPECT_TRUE(holder->Run);
    EXPECT_FALSE(holder->Shooting || holder->Idle || holder->Walking);
    // A spot away from the marker: if the repeated call placed the gun again, it would leave this
    // position.
    gun->transform().setPosition({3, 3, 3});
    holder->SwitchToGunRunPosition();
    EXPECT_EQ(gun->transform().position(), (Vec3{3, 3, 3}));
    holder->SwitchToIdleGunPosition();
    EXPECT_TRUE(holder->Idle);
    EXPECT_FALSE(holder->Run);
    holder->ToggleGun(false);
    EXPECT_FALSE(gun->activeSelf());
}

TEST_F(SoldierGun, EveryPoseTakesItsMarkersPoseAndOnlyItsOwnFlag) {
    Soldier s = gunner();
    auto* h = s.root->getComponent<EnemyGunHolder>();
    // Ties each switch method to its marker and flag through member pointers, so that one loop
    // checks all four poses. A new pose needs a row here, or its flag goes unchecked in the other
    // rows.
    struct Pose {
        const char* name;
        void (EnemyGunHolder::*call)();
        ObjectRef EnemyGunHolder::*marker;
        bool EnemyGunHolder::*flag;
    };
    const Pose poses[] = {
        {"idle", &EnemyGunHolder::SwitchToIdleGunPosition, &EnemyGunHolder::IdleGunPosition,
         &EnemyGunHolder::Idle},
        {"walking", &EnemyGunHolder::SwitchToWalkingGunPosition, &EnemyGunHolder::WalkingGunPosition,
         &EnemyGunHolder::Walking},
        {"run", &EnemyGunHolder::SwitchToGunRunPosition, &EnemyGunHolder::GunRunPosition,
         &EnemyGunHolder::Run},
        {"shooting", &EnemyGunHolder::SwitchToGunShootingPosition, &EnemyGunHolder::GunShootingPosition,
         &EnemyGunHolder::Shooting},
    };
    SceneObject* gun = h->Gun.get();
    ASSERT_NE(gun, nullptr);
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.name);
        SceneObject* marker = (h->*p.marker).get();
        ASSERT_NE(marker, nullptr);
        (h->*p.call)();
        EXPECT_LT(distance(gun->transform().position(), marker->transform().position()), 1e-4f);
        EXPECT_LT(angleBetween(gun->transform().forward(), marker->transform().forward()), 0.1f);
        // Compares each flag with "is this the row being tested": in the run row `Run` must be
        // true and the other three false, which also catches a flag left over from the previous
        // pose.
        for (const Pose& q : poses) EXPECT_EQ(h->*q.flag, &q == &p) << q.name;
    }
}

TEST_F(SoldierGun, TheClipsDriveTheGunWhileTheSoldierShootsAtThePlayerInTheOpen) {
    // Not gunner(), which would switch the motor off; here the clips themselves have to make the
    // calls.
    Soldier s = soldier({0, 0, -10}, {}, false);
    s.ai->CombatModeActive = true;
    // A bare object with the range flag already set, handed to the AI as its detection result, so
    // the soldier shoots without having to find the player first.
    SceneObject& range = engine().createObject("Range");
    range.addComponent<ShootingRange>()->InShootingRange = true;
    s.ai->EnemyDetectionCast = &range;
    // 6.1 s holds five full plays of 1.2 s, ending at 6.0 s, and stops well before a sixth is
    // complete.
    engine().runSeconds(6.1);
    // One shot per 1.2 s play of the shooting clip; every one hits a player standing in the open.
    EXPECT_EQ(s.shooter->shotsFired(), 5);
    EXPECT_EQ(s.shooter->playerHits(), 5);
    // Each hit takes at least 10, so five leave at most 50 of 100; the 0.01 allows for float
    // rounding.
    EXPECT_LT(player()->hitPoints, 100 - 5 * 10 + 0.01f);
    // Behind low cover the level barrel hits the cover.
    wall({0, 0.5f, -1.5f}, {2, 1, 0.5f});
    // Another 6 s is time for about five more shots, and none of them may raise this count.
    int hits = s.shooter->playerHits();
    engine().runSeconds(6);
    EXPECT_EQ(s.shooter->playerHits(), hits);
}

// Despite its name, ResetAllTriggers clears only Walk among the four set here; TakeCover and
// Reloading survive as well as Shooting. The animator is off, so no transition can use up a
// trigger before the checks.
TEST_F(SoldierGun, ResetAllTriggersLeavesShootingSet) {
    Soldier s = gunner();
    s.motor->TriggerShoot();
    s.motor->TriggerWalk();
    s.motor->BoolCover();
    s.motor->TriggerReload();
    s.motor->ResetAllTriggers();
    EXPECT_TRUE(s.animator->isTriggerSet("Shooting"));
    EXPECT_TRUE(s.animator->isTriggerSet("TakeCover"));
    EXPECT_TRUE(s.animator->isTriggerSet("Reloading"));
    EXPECT_FALSE(s.animator->isTriggerSet("Walk"));
}

TEST_F(SoldierGun, TheMotorOffAndOnAgainResumesTheStateWhereItWas) {
    Soldier s = soldier({0, 0, -10}, {{{0, 0, -4}, "MoveOn"}, {{0, 0, -16}, "MoveOn"}});
    // Long enough for the patrol to have brought the soldier into Walk, which the next line
    // requires before the pause means anything.
    engine().runSeconds(1.3);
    ASSERT_EQ(s.animator->currentState(), "Walk");
    float t = s.animator->stateTime();
    s.motor->ToggleMotor(false);
    engine().runSeconds(1);
    EXPECT_EQ(s.animator->currentState(), "Walk");
    EXPECT_FLOAT_EQ(s.animator->stateTime(), t);
    s.motor->ToggleMotor(true);
    engine().step();
    EXPECT_EQ(s.animator->currentState(), "Walk");
    // A greater time means the state went on from `t`; a restarted state would count from zero
    // again.
    EXPECT_GT(s.animator->stateTime(), t);
}

TEST_F(SoldierGun, TheLastEnemyBulletHitStopsTheAnimatorAndHandsTheBodyToTheRagdoll) {
    struct Case {
        const char* part;  // the hit body, or none
    };
    for (Case c : {Case{nullptr}, Case{"Chest"}}) {
        SCOPED_TRACE(c.part ? c.part : "no rigid body");
        Soldier s = gunner();
        // gunner() left the animator off; it has to run here, or finding it disabled would prove
        // nothing about OnEnemyShot.
        s.motor->ToggleMotor(true);
        // With no body the ragdoll must still take over, just without a push; with the chest, the
        // push goes to that body.
        RigidBody* hitBody = c.part ? s.root->findChild(c.part)->getComponent<RigidBody>() : nullptr;
        s.root->getComponent<EnemyController>()->OnEnemyShot({0, 0, 5}, hitBody);
        EXPECT_FALSE(s.animator->enabled());
        EXPECT_TRUE(s.root->getComponent<RagdollController>()->ragdollOn());
        for (RigidBody* b : s.root->getComponentsInChildren<RigidBody>()) EXPECT_FALSE(b->isKinematic());
        engine().runSeconds(0.1);
        if (hitBody) {
            EXPECT_GT(hitBody->velocity().z, 1.0f);
        } else {
            // Without a hit body the parts merely fall, so their speed along the shot's direction
            // stays small.
            for (RigidBody* b : s.root->getComponentsInChildren<RigidBody>())
                EXPECT_LT(std::fabs(b->velocity().z), 0.5f);
        }
        engine().destroy(*s.root);
        engine().step();
    }
}

// Adds nothing to the fixture; it only gives the radar tests a suite name of their own.
class SoldierRadar : public SoldierGun {};

TEST_F(SoldierRadar, StraightAheadIsSeenByTheFirstRay) {
    Soldier s = soldier({0, 0, -10}, {}, false);
    engine().step();
    auto* radar = s.root->getComponent<EnemyRadar>();
    EXPECT_TRUE(radar->CheckEnemy());
    // The middle eye is asked first and the search ends at the ray that sees the player, so the
    // other ten are not cast.
    EXPECT_EQ(radar->raysCast(), 1);
    ASSERT_TRUE(radar->MiddleHit.has_value());
    EXPECT_EQ(&radar->MiddleHit->collider->object(), rig.player);
}

TEST_F(SoldierRadar, OnlyOnTheFarRightEdgeTheEleventhRaySees) {
    // The player 10 m away at the far right eye's bearing.
    float yaw = soldierData.eyeYaws.back() * 3.14159265f / 180.0f;
    // The soldier faces +z and is set back from the origin against the eye's direction, which puts
    // the player on that bearing. With a yaw of 30 degrees it would stand at about (-5, 0, -8.66),
    // and the player would be 10 m away, 30 degrees to the right.
    Soldier s = soldier(Vec3{-std::sin(yaw) * 10, 0, -std::cos(yaw) * 10}, {}, false);
    engine().step();
    auto* radar = s.root->getComponent<EnemyRadar>();
    EXPECT_TRUE(radar->CheckEnemy());
    EXPECT_EQ(radar->raysCast(), 11);
    // An empty record means that this ray struck nothing; one that strikes something other than
    // the player is still recorded, as the wall test shows.
    EXPECT_FALSE(radar->MiddleHit.has_value());
    ASSERT_TRUE(radar->ExtremeRightHit.has_value());
    EXPECT_TRUE(radar->ExtremeRightHit->collider->object().compareTag("PlayerNew"));
}

TEST_F(SoldierRadar, AWallBeforeEveryEyeHidesThePlayerAndEveryRecordHoldsTheWall) {
    Soldier s = soldier({0, 0, -10}, {}, false);
    // The near face is 1.75 m ahead and reaches 10 m to either side, so even the outermost eyes
    // meet it.
    SceneObject& w = wall({0, 1.5f, -8}, {20, 3, 0.5f});
    engine().step();
    auto* radar = s.root->getComponent<EnemyRadar>();
    EXPECT_FALSE(radar->CheckEnemy());
    // Striking a wall does not end the search; the radar gives up only after all eleven rays.
    EXPECT_EQ(radar->raysCast(), 11);
    for (auto* rec : {&radar->ExtremeLeftHit, &radar->LeftHit, &radar->LeftMiddleHit, &radar->LeftNearHit,
                      &radar->LeftCloseHit, &radar->MiddleHit, &radar->RightCloseHit, &radar->RightNearHit,
                      &radar->RightMiddleHit, &radar->RightHit, &radar->ExtremeRightHit}) {
        ASSERT_TRUE(rec->has_value());
        EXPECT_EQ(&(*rec)->collider->object(), &w);
    }
}

TEST_F(SoldierRadar, BeyondRangeThePlayerIsNotSeen) {
    // Measured from the range in the content, so the test still holds when that value is tuned.
    Soldier s = soldier({0, 0, -(soldierData.radarRange + 5)}, {}, false);
    engine().step();
    auto* radar = s.root->getComponent<EnemyRadar>();
    EXPECT_FALSE(radar->CheckEnemy());
    EXPECT_FALSE(radar->MiddleHit.has_value());
}

}  // namespace
}  // namespace salvo::soldiertest
