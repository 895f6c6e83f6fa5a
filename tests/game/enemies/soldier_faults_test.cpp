// What the scene data can leave open: routes that are empty, indices outside them, waypoints that are
// gone, soldiers without agent, motor or animator. Each has a defined outcome and a warning.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_way_point.hpp"
#include "game/enemies/shooting_range.hpp"
#include "soldier_scene.hpp"

namespace salvo::soldiertest {
namespace {

// Each test starts from the built ground and player rig, and then adds soldiers with whatever it
// wants left open.
class SoldierFaults : public SoldierScene {
  protected:
    void SetUp() override { build(); }
};

TEST_F(SoldierFaults, AnEmptyRouteHoldsTheSoldierWhereItStands) {
    Soldier s = soldier({0, 0, 20}, {}, true);
    // Renamed before the first frame runs, because the warnings checked below quote the object's
    // name.
    s.root->setName("Lonely");
    engine().runSeconds(2);
    EXPECT_TRUE(log_->contains("soldier 'Lonely': no waypoints; it holds where it stands"));
    // Two seconds cover many frames, so a warning repeated on each of them would fail this count.
    EXPECT_EQ(log_->count("soldier 'Lonely': no waypoints"), 1);
    EXPECT_FALSE(s.ai->PatrolMode);
    EXPECT_LT(distance(s.root->transform().position(), {0, 0, 20}), 0.01f);
    // A move-on on the empty route still ends in place.
    s.ai->BehaviourAnimation = true;
    // The pose flag is raised by hand first, since an empty route has no waypoint whose pose could
    // raise it.
    s.ai->call("MoveOnFromBehaviour");
    engine().runSeconds(1);
    EXPECT_LT(distance(s.root->transform().position(), {0, 0, 20}), 0.01f);
}

TEST_F(SoldierFaults, AnIndexOutsideTheRouteStartsOverAtTheFirstWaypoint) {
    // With two waypoints the valid indices are 0 and 1, so 5 lies past the end and -1 before the
    // start.
    for (int index : {5, -1}) {
        SCOPED_TRACE(index);
        log_->clear();
        Soldier s = soldier({0, 0, 20}, {{{4, 0, 20}, "Idle"}, {{8, 0, 20}, "MoveOn"}}, true);
        // Set before any frame has run, so the soldier meets the bad index on its first look at
        // the route.
        s.ai->CurrentWaypointIndex = index;
        // Only waypoint 0 commands "Idle", so this pose with patrol over shows that the route
        // began at the first waypoint and not at the second.
        ASSERT_TRUE(runUntil([&] { return s.animator->currentState() == "Idle" && !s.ai->PatrolMode; }, 10));
        EXPECT_TRUE(
            log_->contains("waypoint index " + std::to_string(index) + " is outside its 2 waypoints"));
        EXPECT_EQ(s.ai->CurrentWaypointIndex, 0);
        EXPECT_LT(distance(s.root->transform().position(), {4, 0, 20}), 0.6f);
        engine().destroy(*s.root);
        engine().step();
    }
}

TEST_F(SoldierFaults, AWaypointThatIsGoneHoldsTheSoldier) {
    Soldier s =
        soldier({0, 0, 20}, {{{0, 0, 20}, "MoveOn"}, {{4, 0, 20}, "MoveOn"}, {{8, 0, 20}, "Looking"}});
    // The soldier starts on waypoint 0, so by now it is heading for waypoint 1. Waypoint 2 is
    // destroyed while it is still ahead on the route.
    engine().runSeconds(0.5);
    engine().destroy(*s.waypoints[2]);
    ASSERT_TRUE(runUntil([&] { return !s.ai->PatrolMode; }, 8));
    EXPECT_TRUE(log_->contains("soldier 'Soldier': waypoint 2 is gone; it holds where it stands"));
    // The index has already moved on to the missing waypoint, while the body stays where the last
    // good one was reached, within 0.6 m of waypoint 1.
    EXPECT_EQ(s.ai->CurrentWaypointIndex, 2);
    Vec3 at = s.root->transform().position();
    EXPECT_LT(distance(at, {4, 0, 20}), 0.6f);
    engine().runSeconds(3);
    EXPECT_LT(distance(s.root->transform().position(), at), 0.01f);
}

TEST_F(SoldierFaults, ASoldierWithoutAgentMotorOrAnimatorWarnsAndStillTakesItsSteps) {
    SceneObject& bare = engine().createObject("Bare");
    bare.transform().setPosition({0, 0, 20});
    auto* motor = bare.addComponent<EnemyMotor>();
    auto* ai = bare.addComponent<EnemyArtificialIntelligence>();
    SceneObject& wp = engine().createObject("BareWaypoint");
    wp.addComponent<EnemyWayPoint>()->EnemyWayPointCommand = "Looking";
    ai->WayPoints = {&wp};
    ai->PatrolMode = true;
    engine().runSeconds(1);
    EXPECT_TRUE(log_->contains("soldier 'Bare': no navigation agent"));
    EXPECT_TRUE(log_->contains("enemy motor on 'Bare' has no animator"));
    // From here on the calls run into the missing animator and agent. Getting through them is part
    // of the test, and the combat flag set by CombatMode must outlast the later calls, Kill
    // included.
    motor->ResetAllTriggers();
    motor->ToggleMotor(false);
    ai->CombatMode();
    engine().runSeconds(1);
    ai->Kill();
    ai->SwitchtoCoverShooting();
    ai->ToggleAgentStop(true);
    ai->ChangeEnemyLocomotion("Run");
    EXPECT_TRUE(ai->CombatModeActive);

    SceneObject& noMotor = engine().createObject("NoMotor");
    auto* ai2 = noMotor.addComponent<EnemyArtificialIntelligence>();
    ai2->WayPoints = {&wp};
    ai2->PatrolMode = true;
    engine().runSeconds(1);
    EXPECT_TRUE(log_->contains("soldier 'NoMotor': no enemy motor; it plays no animation"));
    // This puts the soldier into combat. EnemyDetectionCast was left unset, so there is no
    // shooting range to ask, and the warning must follow within the second.
    ai2->HelpEnemies();
    engine().runSeconds(1);
    EXPECT_TRUE(log_->contains("soldier 'NoMotor': no shooting range on its EnemyDetectionCast"));
}

TEST_F(SoldierFaults, TheWayBackToPatrolWithoutACombatTriggerStillWalksTheRoute) {
    Soldier s = soldier({0, 0, 20}, {{{0, 0, 20}, "MoveOn"}, {{6, 0, 20}, "MoveOn"}});
    SceneObject& range = engine().createObject("Range");
    // With the player reported in range the soldier stands and shoots, which gives a known state
    // to come back from.
    range.addComponent<ShootingRange>()->InShootingRange = true;
    s.ai->EnemyDetectionCast = &range;
    engine().runSeconds(0.5);
    s.ai->CombatMode();
    engine().runSeconds(1);
    EXPECT_EQ(s.animator->currentState(), "Shooting");
    s.ai->call("DeactivateCombatMode");  // no combat trigger: skipped, and back to the route
    EXPECT_FALSE(s.ai->CombatModeActive);
    EXPECT_TRUE(s.ai->PatrolMode);
    EXPECT_FLOAT_EQ(s.agent->speed, 1.0f);
    engine().runSeconds(1);
    EXPECT_EQ(s.animator->currentState(), "Walk");
}

}  // namespace
}  // namespace salvo::soldiertest
