// Soldiers in combat: woken by a hit on any body part, by a combat zone; shooting in range and
// chasing out of it; the zone disarming and re-arming.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/combat_trigger.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/shooting_range.hpp"
#include "soldier_scene.hpp"

namespace salvo::soldiertest {
namespace {

// A post 20 m ahead of the player, its zone of three 6 m boxes side by side 10 m ahead.
content::SoldierPostSpec zonePost() {
    content::SoldierPostSpec p;
    p.name = "ZoneSoldier";
    p.position = {0, 0, 20};
    p.patrol = true;
    p.waypoints = {{{0, 0, 20}, "Idle"}};
    p.zone.position = {0, 0, 10};
    // Each trigger is a centre and a size, placed from the zone's position. Centres at x -7, 0 and
    // 7 with a width of 6 cover -10 to -4, -3 to 3 and 4 to 10, which leaves gaps of 1 m; in depth
    // all three reach from z 7 to z 13.
    p.zone.triggers = {{{-7, 1.5f, 0}, {6, 3, 6}}, {{0, 1.5f, 0}, {6, 3, 6}}, {{7, 1.5f, 0}, {6, 3, 6}}};
    return p;
}

class SoldierCombat : public SoldierScene {
  protected:
    void SetUp() override { build(); }
    // Gives an empty list for a soldier without a zone. The tests index the result in the order
    // zonePost() lists the boxes, so zone[2] is the one around x 7.
    std::vector<CombatTrigger*> triggersOf(const Soldier& s) {
        SceneObject* zone = s.ai->EnemyDetectionCast.get();
        return zone ? zone->getComponentsInChildren<CombatTrigger>(true) : std::vector<CombatTrigger*>{};
    }
    // Follows EnemyDetectionCast without a null check, so call it only for a soldier that has a
    // zone, such as one from post(zonePost()).
    ShootingRange* rangeOf(const Soldier& s) {
        return s.ai->EnemyDetectionCast->getComponent<ShootingRange>();
    }
    // Counts the states the soldier's animator enters.
    void countStates(Soldier& s) {
        s.animator->stateEntered.add([this](const std::string& name) { ++entered[name]; });
    }
    // Keyed by state name. A state not entered yet reads as 0 through operator[], which the first
    // round of the stepping test needs for "Run".
    std::map<std::string, int> entered;
};

// Only soldier a is hit. Soldier b stands well away from it and has to be woken by the
// notification a player's hit sends out, and no frame runs between the hit and the checks.
TEST_F(SoldierCombat, AHitOnAnyBodyPartPutsEveryEnabledSoldierIntoCombatInThatFrame) {
    Soldier a = soldier({-5, 0, 20}, {{{-5, 0, 20}, "Idle"}});
    Soldier b = soldier({5, 0, 30}, {{{5, 0, 30}, "Looking"}});
    Soldier off = soldier({15, 0, 30});
    off.ai->setEnabled(false);
    engine().runSeconds(1);
    std::vector<BulletCollisionDetection*> parts =
        a.root->getComponentsInChildren<BulletCollisionDetection>();
    ASSERT_GE(parts.size(), 3u);
    for (BulletCollisionDetection* receiver : parts) {
        SCOPED_TRACE(receiver->object().name());
        // Cleared for each part, as the flag would otherwise stay up from the part before and the
        // later receivers would prove nothing.
        a.ai->CombatModeActive = b.ai->CombatModeActive = false;
        ASSERT_TRUE(receiver->acceptsWeaponHits());
        // A graze, so that the soldier lives through a hit on every part.
        WeaponHit hit{1,    Vec3::forward(), {}, &rig.player->transform(), a.root->transform().position(),
                      false};
        hit.isPlayer = true;
        receiver->receiveWeaponHit(hit);
        EXPECT_TRUE(a.ai->CombatModeActive);
        EXPECT_TRUE(b.ai->CombatModeActive);
        EXPECT_FALSE(off.ai->CombatModeActive);
    }
    // A soldier whose behaviour is off takes no weapon hits.
    EXPECT_FALSE(off.root->findChild("Chest")->getComponent<BulletCollisionDetection>()->acceptsWeaponHits());
}

TEST_F(SoldierCombat, SteppingInAndOutOfRangeShootsOncePerEntryAndRunsOncePerExitFollowingThePlayer) {
    Soldier s = post(zonePost());
    countStates(s);
    engine().runSeconds(1);
    EXPECT_FALSE(s.ai->CombatModeActive);
    // The expected counts follow the round: in round 2 the entry brings "Shooting" to 2 while
    // "Run" is still 1, and the exit then brings "Run" to 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        putPlayer({0, 0, 10});
        ASSERT_TRUE(runUntil([&] { return entered["Shooting"] == round; }, 2));
        EXPECT_TRUE(s.ai->CombatModeActive);
        EXPECT_TRUE(s.agent->isStopped());
        // Staying in range must not enter the state again, so the counts are checked after a wait
        // as well as at the entry.
        engine().runSeconds(1.5);
        EXPECT_EQ(entered["Shooting"], round);
        EXPECT_EQ(entered["Run"], round - 1);

        putPlayer({-2, 0, -4});
        ASSERT_TRUE(runUntil([&] { return entered["Run"] == round; }, 2));
        EXPECT_FLOAT_EQ(s.agent->speed, 2.1f);
        EXPECT_FALSE(s.agent->isStopped());
        // These spots all lie outside the boxes, so the player's moves belong to one chase: the
        // destination has to follow each within half a second while the counts below stay put.
        // Height is left out of the distance.
        for (Vec3 p : {Vec3{-2, 0, -4}, Vec3{6, 0, -8}, Vec3{-9, 0, 0}}) {
            putPlayer(p);
            engine().runSeconds(0.5);
            Vec3 d = s.agent->destination();
            EXPECT_LT(distance(Vec3{d.x, 0, d.z}, p), 0.5f);
        }
        EXPECT_EQ(entered["Run"], round);
        EXPECT_EQ(entered["Shooting"], round);
    }
}

TEST_F(SoldierCombat, TheZoneDisarmsWhenThePlayerEntersAndArmsAgainWhenThePlayerWalksOut) {
    Soldier s = post(zonePost());
    engine().runSeconds(1);
    std::vector<CombatTrigger*> zone = triggersOf(s);
    ASSERT_EQ(zone.size(), 3u);
    putPlayer({7, 0, 10});  // into the third trigger only
    engine().runSeconds(0.2);
    EXPECT_TRUE(s.ai->CombatModeActive);
    EXPECT_EQ(s.ai->CurrentCombatTrigger.get(), zone[2]);
    EXPECT_TRUE(rangeOf(s)->InShootingRange);
    for (CombatTrigger* t : zone) EXPECT_TRUE(t->Once);
    EXPECT_FALSE(zone[0]->getComponent<Collider>()->enabled());
    EXPECT_FALSE(zone[1]->getComponent<Collider>()->enabled());
    // The trigger that fired keeps its collider, so the player is still inside it.
    EXPECT_TRUE(zone[2]->getComponent<Collider>()->enabled());
    // Two more seconds inside show that only walking out arms the zone again, not the passing of
    // time.
    engine().runSeconds(2);
    for (CombatTrigger* t : zone) EXPECT_TRUE(t->Once);
    EXPECT_TRUE(rangeOf(s)->InShootingRange);

    putPlayer({7, 0, -2});
    engine().runSeconds(0.2);
    EXPECT_FALSE(rangeOf(s)->InShootingRange);
    for (CombatTrigger* t : zone) {
        EXPECT_FALSE(t->Once);
        EXPECT_TRUE(t->getComponent<Collider>()->enabled());
    }
    EXPECT_TRUE(s.ai->CombatModeActive);  // once in combat, always in combat
}

TEST_F(SoldierCombat, ATriggerWithoutAShootingRangeWakesItsSoldierWithAWarning) {
    Soldier s = soldier({0, 0, 20}, {{{0, 0, 20}, "Idle"}});
    SceneObject& t = engine().createObject("LoneTrigger");
    t.transform().setPosition({0, 1.5f, 10});
    auto* box = t.addComponent<BoxCollider>();
    box->setSize({6, 3, 6});
    box->setTrigger(true);
    auto* trigger = t.addComponent<CombatTrigger>();
    trigger->AI = s.ai;
    // The list names the trigger itself, as it is the whole zone here; there is no sibling whose
    // collider could be turned off.
    trigger->CombatTriggers = {trigger};
    engine().runSeconds(0.5);
    EXPECT_TRUE(log_->contains("combat trigger 'LoneTrigger' has no shooting range among its parents"));
    putPlayer({0, 0, 10});
    engine().runSeconds(1);
    EXPECT_TRUE(s.ai->CombatModeActive);
    EXPECT_TRUE(trigger->Once);
    // With no range to read it counts the player as out of range: it comes for the player.
    EXPECT_TRUE(log_->contains("soldier 'Soldier': no shooting range on its EnemyDetectionCast"));
    EXPECT_FLOAT_EQ(s.agent->speed, 2.1f);
    putPlayer({0, 0, -3});
    engine().runSeconds(0.5);
    EXPECT_FALSE(trigger->Once);
}

TEST_F(SoldierCombat, AZoneWhoseSoldierIsGoneStillDisarmsAndOnlyAZoneWithoutOneWarns) {
    Soldier s = post(zonePost());
    engine().runSeconds(1);
    // Fetched before the soldier is destroyed, because triggersOf() goes through its AI. The zone
    // is not part of the soldier's body, so these pointers outlive it.
    std::vector<CombatTrigger*> zone = triggersOf(s);
    ASSERT_EQ(zone.size(), 3u);
    engine().destroy(*s.root);  // its body was removed after it died
    engine().runSeconds(0.2);
    putPlayer({7, 0, 10});
    engine().runSeconds(0.5);
    EXPECT_TRUE(zone[2]->Once);
    EXPECT_FALSE(zone[0]->getComponent<Collider>()->enabled());
    EXPECT_FALSE(log_->contains("has no soldier to wake"));

    SceneObject& t = engine().createObject("Unbound");
    t.addComponent<BoxCollider>()->setTrigger(true);
    t.addComponent<CombatTrigger>();
    engine().runSeconds(0.2);
    // An exact count: the warning comes once, not again on each frame of the 0.2 s.
    EXPECT_EQ(log_->count("combat trigger 'Unbound' has no soldier to wake"), 1);
}

}  // namespace
}  // namespace salvo::soldiertest
