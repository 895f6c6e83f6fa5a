// Soldiers walking their waypoints: the commands, the timed poses and their move-on, and combat
// entered during a pose.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "game/enemies/enemy_accessory.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/shooting_range.hpp"
#include "soldier_scene.hpp"

namespace salvo::soldiertest {
namespace {

class SoldierPatrol : public SoldierScene {
  protected:
    void SetUp() override { build(); }
    bool inState(const Soldier& s, const char* state) { return s.animator->currentState() == state; }
    // Measured on the ground plane, so a difference in height between the soldier's root and the
    // waypoint does not count.
    float flatDistance(const Soldier& s, Vec3 p) {
        Vec3 at = s.root->transform().position();
        return distance(Vec3{at.x, 0, at.z}, Vec3{p.x, 0, p.z});
    }
    // A range object that says the player is (or is not) in range, so a soldier in combat stands.
    void giveRange(Soldier& s, bool in) {
        // Must be called after soldier(), since it hangs the new object on that soldier's ai.
        // Combat without a range object would only log a warning.
        SceneObject& o = engine().createObject(s.root->name() + "_Range");
        o.addComponent<ShootingRange>()->InShootingRange = in;
        s.ai->EnemyDetectionCast = &o;
    }
};

// The timed pose sits at index 1, so there is a waypoint after it to walk on to. The soldiers
// start on waypoint 0 and so move on from it at once.
const std::vector<Waypoint> kLookingPatrol = {
    {{0, 0, 20}, "MoveOn"}, {{6, 0, 20}, "Looking"}, {{6, 0, 26}, "MoveOn"}};

TEST_F(SoldierPatrol, MoveOnLookingMoveOnWalksPosesSevenPointTwoSecondsWalksOnAndLoops) {
    Soldier s = soldier({0, 0, 20}, kLookingPatrol);
    ASSERT_TRUE(runUntil([&] { return inState(s, "Looking"); }, 15));
    EXPECT_LT(flatDistance(s, {6, 0, 20}), 0.6f);
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 1);
    EXPECT_TRUE(s.agent->isStopped());
    EXPECT_FALSE(s.ai->PatrolMode);
    EXPECT_TRUE(s.ai->BehaviourAnimation);
    double posed = engine().time().time();
    Vec3 at = s.root->transform().position();

    ASSERT_TRUE(runUntil([&] { return inState(s, "Walk"); }, 8));
    // The time was taken on the frame the pose was first seen and is compared on the frame the
    // walk is first seen, so 0.05 s of slack covers the rounding to whole frames.
    EXPECT_NEAR(engine().time().time() - posed, 7.2, 0.05);
    EXPECT_LT(distance(s.root->transform().position(), at), 0.01f);
    // The index moves on when the pose ends, before the soldier has left the spot.
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 2);
    // On to waypoint 2, whose "MoveOn" wraps to 0, and round again to the pose.
    ASSERT_TRUE(runUntil([&] { return s.ai->CurrentWaypointIndex == 0; }, 15));
    EXPECT_LT(flatDistance(s, {6, 0, 26}), 0.6f);
    // From waypoint 2 it is about 8.5 m back to waypoint 0 and 6 m more to the pose, some 14.5 m
    // in all, hence the longer limit.
    ASSERT_TRUE(runUntil([&] { return inState(s, "Looking"); }, 30));
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 1);
    EXPECT_LT(flatDistance(s, {6, 0, 20}), 0.6f);
}

TEST_F(SoldierPatrol, ATimedPoseAtTheLastWaypointEndsWithIndexZeroAndTheSoldierStaying) {
    Soldier s = soldier({0, 0, 20}, {{{0, 0, 20}, "MoveOn"}, {{6, 0, 20}, "WarmingUp"}});
    ASSERT_TRUE(runUntil([&] { return inState(s, "WarmingUp"); }, 15));
    Vec3 at = s.root->transform().position();
    // Just past the 7.2 s of the pose, so its move-on has happened. The index wraps from 1 to 0,
    // but patrol stays off, unlike after a pose in the middle of the route.
    engine().runSeconds(7.5);
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 0);
    EXPECT_FALSE(s.ai->BehaviourAnimation);
    EXPECT_FALSE(s.ai->PatrolMode);
    EXPECT_TRUE(inState(s, "WarmingUp"));
    engine().runSeconds(5);
    EXPECT_LT(distance(s.root->transform().position(), at), 0.01f);
}

TEST_F(SoldierPatrol, AFiringPostPlaysTheScreenAnimationAndNeverWalksOn) {
    Soldier s = soldier({0, 0, 20}, {{{4, 0, 20}, "FiringPost"}, {{8, 0, 20}, "MoveOn"}});
    ASSERT_TRUE(runUntil([&] { return inState(s, "UsingScreen"); }, 15));
    Vec3 at = s.root->transform().position();
    // The flag marks a timed pose with a move-on to come. It is unset here, and 20 s, well over
    // the 7.2 s of a timed pose, bring no change.
    EXPECT_FALSE(s.ai->BehaviourAnimation);
    engine().runSeconds(20);
    EXPECT_TRUE(inState(s, "UsingScreen"));
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 0);
    EXPECT_LT(distance(s.root->transform().position(), at), 0.01f);
}

TEST_F(SoldierPatrol, TextingShowsThePhoneWhichStaysShownWhenTheSoldierWalksOn) {
    Soldier s =
        soldier({0, 0, 20}, {{{0, 0, 20}, "MoveOn"}, {{6, 0, 20}, "Texting"}, {{6, 0, 26}, "MoveOn"}});
    auto* acc = s.root->getComponent<EnemyAccessory>();
    // Switched on for this soldier before it reaches the pose, which is when the phone is shown.
    acc->UsesMobilePhone = true;
    SceneObject* phone = acc->MobilePhone.get();
    ASSERT_NE(phone, nullptr);
    EXPECT_FALSE(phone->activeSelf());
    ASSERT_TRUE(runUntil([&] { return inState(s, "Texting"); }, 15));
    EXPECT_TRUE(phone->activeSelf());
    ASSERT_TRUE(runUntil([&] { return inState(s, "Walk"); }, 8));
    engine().runSeconds(2);
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_GT(flatDistance(s, {6, 0, 20}), 1.0f);
}

TEST_F(SoldierPatrol, CombatDuringAPoseCancelsTheMoveOnOnlyWhenEnteredThroughCombatMode) {
    struct Case {
        const char* how;
        void (EnemyArtificialIntelligence::*enter)();
        int indexAfter;
    };
    // The move-on falls due 7.2 s into the pose. CombatMode calls it off, so the index stays at 1;
    // HelpEnemies leaves it pending, so it still raises the index to 2.
    for (const Case& c : {Case{"CombatMode", &EnemyArtificialIntelligence::CombatMode, 1},
                          Case{"HelpEnemies", &EnemyArtificialIntelligence::HelpEnemies, 2}}) {
        SCOPED_TRACE(c.how);
        Soldier s = soldier({0, 0, 20}, kLookingPatrol);
        giveRange(s, true);
        ASSERT_TRUE(runUntil([&] { return inState(s, "Looking"); }, 15));
        Vec3 at = s.root->transform().position();
        (s.ai->*c.enter)();
        EXPECT_TRUE(s.ai->CombatModeActive);
        engine().runSeconds(7.5);
        EXPECT_EQ(s.ai->CurrentWaypointIndex, c.indexAfter);
        // Unset in both cases for different reasons: CombatMode clears it on entry, while after
        // HelpEnemies the late move-on clears it.
        EXPECT_FALSE(s.ai->BehaviourAnimation);
        // In combat with the player in range it stands and shoots; it does not walk on.
        EXPECT_LT(flatDistance(s, at), 0.05f);
        EXPECT_TRUE(inState(s, "Shooting"));
        engine().destroy(*s.root);
        engine().step();
    }
}

TEST_F(SoldierPatrol, ASoldierInCombatIgnoresFurtherCombatModeCalls) {
    Soldier s = soldier({0, 0, 20}, kLookingPatrol);
    giveRange(s, true);
    ASSERT_TRUE(runUntil([&] { return inState(s, "Looking"); }, 15));
    s.ai->HelpEnemies();
    // HelpEnemies has already started combat. A CombatMode call that did its work would clear this
    // flag, so finding it still set shows that the call returned early.
    s.ai->BehaviourAnimation = true;
    s.ai->CombatMode();
    EXPECT_TRUE(s.ai->BehaviourAnimation);
}

TEST_F(SoldierPatrol, AMoveOnThatArrivesAfterDeathDoesNothing) {
    Soldier s = soldier({0, 0, 20}, kLookingPatrol);
    ASSERT_TRUE(runUntil([&] { return inState(s, "Looking"); }, 15));
    s.ai->Kill();
    s.ai->setEnabled(false);
    // The move-on falls due within this wait. Had it acted, the index would be 2 and the pose flag
    // unset.
    engine().runSeconds(7.5);
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 1);
    EXPECT_TRUE(s.ai->BehaviourAnimation);
    EXPECT_FALSE(s.agent->enabled());
}

}  // namespace
}  // namespace salvo::soldiertest
