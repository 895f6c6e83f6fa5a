// Scenario tests: spawned enemies on a small scene with the player rig.
#include <algorithm>
#include <set>

#include "ai_scene.hpp"
#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "kits/shooter/mission_link.hpp"

namespace salvo::aitest {
namespace {

using AIScenarioTest = AITest;

// The enemy spawns with its behaviour stopped, so the first half can show that nothing moves or
// fires. Clearing the flag starts the second half, which records state changes until the player
// first loses hit points.
TEST_F(AIScenarioTest, StaysStillWhileStoppedThenPatrolsSeesChasesAndShoots) {
    PlayerRigParts rig;
    SpawnPoint* point = nullptr;
    WaypointArea* area = nullptr;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {4, 0, 30}, 180);
        point = &buildSpawnPoint(e, {0, 0, 0}, 90);
        area = &buildArea(e, {{8, 0, 0}, {8, 0, 8}, {0, 0, 8}});
    });
    // The point is asserted valid before spawning, because the enemy takes its position and
    // heading from it.
    engine().runFrames(2);
    ASSERT_TRUE(point->isValid());
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), *point);
    ASSERT_TRUE(en.root);
    // makeEnemyTemplate gets only the tuning, so the route, which belongs to this scene, is handed
    // to the instance while it is still stopped.
    en.ai->waypointArea = area;
    auto* pc = rig.player->getComponent<PlayerController>();

    // The start position is sampled after two frames, so any movement during those frames does not
    // count against the 1 mm tolerance.
    engine().runFrames(2);
    Vec3 before = en.root->transform().position();
    engine().runSeconds(3);
    EXPECT_EQ(en.behaviour->state(), AIState::Idle);
    EXPECT_LT(distance(en.root->transform().position(), before), 1e-3f) << "a stopped enemy stays still";
    EXPECT_EQ(en.shooter->shotsFired, 0);
    EXPECT_EQ(pc->hitPoints, 100.0f);

    en.behaviour->stopped = false;
    std::vector<AIState> seen;
    float nearestToFirstPoint = 1e9f;
    // The loop ends on the first damage, so the checks after it see the enemy at the moment of its
    // first hit: the shoot animation and the distance belong to that frame. The cap of 60 * 30 =
    // 1800 steps ends the test when the enemy never gets that far.
    for (int frame = 0; frame < 60 * 30 && pc->hitPoints >= 100.0f; ++frame) {
        engine().step();
        // Only changes are stored: the frames Patrol, Patrol, Chase become {Patrol, Chase}. A
        // state entered again later appears again.
        if (seen.empty() || seen.back() != en.behaviour->state()) seen.push_back(en.behaviour->state());
        // Distances count only until the alert, so a chase that happens to pass the waypoint
        // cannot stand in for patrolling to it.
        if (!en.behaviour->alerted())
            nearestToFirstPoint =
                std::min(nearestToFirstPoint, distance(en.root->transform().position(), {8, 0, 0}));
    }
    // Fatal on failure, because seen[0] is read next and three states are needed for the order
    // checks.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], AIState::Patrol);
    EXPECT_LT(nearestToFirstPoint, 0.6f) << "it walked its route before it saw the player";
    // Gives the index of the first occurrence, or seen.size() for a state that never came. A
    // missing Chase therefore fails the second comparison, since no index is greater than
    // seen.size().
    auto at = [&](AIState s) { return std::find(seen.begin(), seen.end(), s) - seen.begin(); };
    EXPECT_LT(at(AIState::Patrol), at(AIState::Chase));
    EXPECT_LT(at(AIState::Chase), at(AIState::Attack));
    EXPECT_LT(pc->hitPoints, 100.0f) << "the enemy's shots hurt the player";
    EXPECT_GT(en.shooter->hitsLanded, 0);
    EXPECT_TRUE(en.motor->animator()->isInState(AIMotor::kShoot));
    // The two bounds form a band around the attack range. With a range of 20 m the distance must
    // be above 17 m and at most 20.5 m.
    float d = distance(en.root->transform().position(), rig.player->transform().position());
    EXPECT_LE(d, testKind().attackRange + 0.5f) << "it stopped within attack range";
    EXPECT_GT(d, testKind().attackRange - 3.0f) << "and did not run on into the player";
}

// The same layout is run with and without the wall. The open case is the control: it shows that
// the enemy would notice and hurt the player at this distance, so the wall is what makes the
// difference.
TEST_F(AIScenarioTest, APlayerBehindAWallIsNeitherSeenNorHit) {
    struct Case {
        bool wall;
        bool seen;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.wall ? "wall" : "open");
        PlayerRigParts rig;
        loadScene([&](Engine& e) {
            buildFloor(e);
            rig = placePlayer(e, {0, 0, 12}, 180);
            // The wall stands halfway between the enemy at z = 0 and the player at z = 12. It is
            // 12 m wide and its bottom rests on the floor, since 1.5 less half of the height 3 is
            // 0.
            if (c.wall) buildWall(e, {0, 1.5f, 6}, {12, 3, 0.5f});
        });
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
        en.behaviour->stopped = false;
        auto* pc = rig.player->getComponent<PlayerController>();
        engine().runSeconds(6);
        EXPECT_EQ(en.behaviour->alerted(), c.seen);
        EXPECT_EQ(pc->hitPoints < 100.0f, c.seen);
        if (c.wall) {
            // Read before the direct fireAt call below, so the zero covers only what the enemy did
            // on its own in six seconds.
            EXPECT_EQ(en.shooter->shotsFired, 0);
            // Even a shot fired at it is taken by the wall.
            EXPECT_TRUE(en.shooter->fireAt(*rig.player));
            EXPECT_EQ(en.shooter->shotsBlocked, 1);
            EXPECT_EQ(pc->hitPoints, 100.0f);
        }
    }
}

// Both runs must notice the player; only the reaction differs. With moveToTarget off the enemy
// stays alerted but Idle, and as it never closes the distance it never fires.
TEST_F(AIScenarioTest, MoveToTargetDecidesWhetherASeenPlayerIsChased) {
    // Seen at 26 m: beyond the 20 m attack range.
    for (bool chase : {true, false}) {
        SCOPED_TRACE(chase ? "chases" : "holds");
        PlayerRigParts rig;
        loadScene([&](Engine& e) {
            buildFloor(e);
            rig = placePlayer(e, {0, 0, 26}, 180);
        });
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
        en.ai->moveToTarget = chase;
        en.behaviour->stopped = false;
        // One second is enough to notice the player but too short to come into range, so the
        // chasing enemy is still in Chase here.
        engine().runSeconds(1);
        EXPECT_TRUE(en.behaviour->alerted());
        EXPECT_EQ(en.behaviour->state(), chase ? AIState::Chase : AIState::Idle);
        engine().runSeconds(5);
        // Getting from 26 m to the 20 m range takes about 6 m of walking, so passing z = 4
        // separates a real chase from standing still.
        EXPECT_EQ(en.root->transform().position().z > 4.0f, chase);
        EXPECT_EQ(en.shooter->shotsFired > 0, chase);
    }
}

// The enemy starts in a scene with no player at all, so it must keep looking for a target rather
// than settle the question once at its start.
TEST_F(AIScenarioTest, APlayerWhoArrivesLaterIsStillFound) {
    loadScene([&](Engine& e) { buildFloor(e); });
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
    en.behaviour->stopped = false;
    engine().runSeconds(1);
    EXPECT_FALSE(en.ai->target);
    // The player is placed in the running engine, outside loadScene. At 10 m it is already within
    // attack range, so the expected state is Attack without a long chase.
    PlayerRigParts rig = placePlayer(engine(), {0, 0, 10}, 180);
    engine().runSeconds(2);
    EXPECT_EQ(en.ai->target.get(), rig.player);
    EXPECT_EQ(en.behaviour->state(), AIState::Attack);
}

// The enemy faces +z and the player stands at z = -10, so sight alone must not raise the alert.
// Only the hit may do so.
TEST_F(AIScenarioTest, NoticesThePlayerWhenHurtFromBehind) {
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, -10}, 0);
    });
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);  // back to the player
    en.behaviour->stopped = false;
    engine().runSeconds(2);
    // Fatal on failure: if the enemy were alerted already, the shot would prove nothing.
    ASSERT_FALSE(en.behaviour->alerted());

    aimCamera(rig, en.part("Chest")->transform().position());
    ASSERT_TRUE(playerGun(rig).fireOneShot());
    // No frame has run since the shot, so the alert has to be raised by the hit itself. The hit
    // animation is checked only after the next step.
    EXPECT_TRUE(en.behaviour->alerted());
    engine().step();
    EXPECT_TRUE(en.motor->animator()->isInState(AIMotor::kHit));
    auto* pc = rig.player->getComponent<PlayerController>();
    engine().runSeconds(5);
    EXPECT_EQ(en.behaviour->state(), AIState::Attack);
    EXPECT_LT(pc->hitPoints, 100.0f);
}

// The enemy is left stopped, so it stays in place as a target while the player's gun brings it
// down.
TEST_F(AIScenarioTest, ThePlayersWeaponKillsItOnce) {
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, 0}, 0);
    });
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 10}, 180);
    int deaths = 0;
    SceneObject* who = nullptr;
    // The handler captures locals by reference, so they must outlive every frame in which the
    // enemy can still report its death.
    en.motor->onDead.bind([&](SceneObject* o) {
        ++deaths;
        who = o;
    });
    engine().runFrames(2);

    WeaponBehaviour& gun = playerGun(rig);
    auto* chest = en.part("Chest")->getComponent<DamageReceiver>();
    int shots = 0;
    // No frame runs inside the loop, so all shots and the death fall between two engine steps. The
    // cap of 20 ends the loop if the enemy never dies.
    while (!en.motor->isDead() && shots < 20) {
        aimCamera(rig, chest->transform().position());
        ASSERT_TRUE(gun.fireOneShot());
        ++shots;
    }
    // Rounding up counts the last, partly wasted shot. At 28 damage a health of 100 would need
    // ceil(3.57) = 4 shots. This also requires that a chest hit takes the plain damage, without a
    // multiplier.
    EXPECT_EQ(shots, static_cast<int>(std::ceil(testKind().health / gun.damage)));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(who, en.root);
    EXPECT_TRUE(en.shooter->isDead());
    EXPECT_TRUE(en.health->isDead());

    // Later hits do nothing.
    float health = en.health->health;
    // The receiver's counter and the health are both saved, since an ignored hit must change
    // neither of them.
    int taken = chest->hitsTaken;
    for (int i = 0; i < 3; ++i) {
        aimCamera(rig, chest->transform().position());
        gun.fireOneShot();
    }
    EXPECT_EQ(chest->hitsTaken, taken);
    EXPECT_EQ(en.health->health, health);
    EXPECT_EQ(deaths, 1);

    // The body goes limp and stops.
    engine().runFrames(2);
    EXPECT_TRUE(en.ragdoll->isLimp());
    // Fatal when the list is empty, as the loop over the bodies would then pass without checking
    // anything.
    ASSERT_FALSE(en.ragdoll->bodies().empty());
    for (auto& b : en.ragdoll->bodies()) EXPECT_FALSE(b->isKinematic());
    EXPECT_TRUE(en.motor->animator()->isInState(AIMotor::kDie));
    EXPECT_FALSE(en.motor->agent()->enabled());
    EXPECT_EQ(en.behaviour->state(), AIState::Dead);
    // Two more seconds of updates show that the dead enemy does not report its death again.
    engine().runSeconds(2);
    EXPECT_EQ(deaths, 1);
}

// The change goes through the ragdoll's characterHealth link rather than through the health
// component directly, so the test also proves that this link leads to the same health.
TEST_F(AIScenarioTest, ChangeHealthMinus400KillsAtOnce) {
    loadScene([&](Engine& e) { buildFloor(e); });
    Template t = makeEnemyTemplate(testKind());
    // Killed before its first frame, and killed after it.
    for (int framesFirst : {0, 3}) {
        SCOPED_TRACE(framesFirst);
        Enemy en = spawnEnemy(engine(), t, {0, 0, 0});
        int deaths = 0;
        en.motor->onDead.bind([&](SceneObject* o) {
            ++deaths;
            EXPECT_EQ(o, en.root);
        });
        // Zero runs no frame, so in the first round the enemy must be able to die before any
        // update has reached it.
        engine().runFrames(framesFirst);
        en.ragdoll->characterHealth->ChangeHealth(-400);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(en.motor->isDead());
        EXPECT_TRUE(en.shooter->isDead());
        en.ragdoll->characterHealth->ChangeHealth(-400);
        en.ragdoll->characterHealth->ChangeHealth(50);
        EXPECT_EQ(deaths, 1);
        // Only the first change counts, and the result is not clamped at zero. A health of 100
        // would end at -300: the second -400 and the +50 after death leave it there.
        EXPECT_EQ(en.health->health, testKind().health - 400);
        engine().runFrames(2);
        EXPECT_TRUE(en.ragdoll->isLimp());
        EXPECT_EQ(deaths, 1);
    }
}

// The mission controller's side of the headshot rule.
struct HeadshotCounter : Component, MissionLink {
    int headShots = 0;
    // Registering on enable makes this component the mission link that headshots are reported to.
    // The other overrides do nothing or return false or zero, so headShots is the only thing that
    // changes.
    void onEnable() override { MissionLink::registerLink(*this, *this); }
    bool missionCompleted() const override { return false; }
    bool missionFailed() const override { return false; }
    void setMissionFailed() override {}
    void PreLevelFailedFunction() override {}
    void LevelCompleteFunction() override {}
    void LevelFailedFunction() override {}
    void countHeadShot() override { ++headShots; }
    void ShowReloadImage(bool) override {}
    void ZoomToggle(bool) override {}
    void GrenadButtonPressed() override {}
    void GrenadePicked() override {}
    int grenadesLeft() const override { return 0; }
};

// Three enemies share one template, so the test also shows that the head flag belongs to each
// instance and not to the template.
TEST_F(AIScenarioTest, AHeadHitCountsOneHeadshot) {
    PlayerRigParts rig;
    HeadshotCounter* mission = nullptr;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, 0}, 0);
        mission = e.createObject("Mission").addComponent<HeadshotCounter>();
    });
    Template t = makeEnemyTemplate(testKind());
    Enemy a = spawnEnemy(engine(), t, {-1, 0, 10}, 180);
    Enemy b = spawnEnemy(engine(), t, {1, 0, 10}, 180);
    Enemy corpse = spawnEnemy(engine(), t, {0, 0, 14}, 180);
    engine().runFrames(2);
    WeaponBehaviour& gun = playerGun(rig);
    // Aims at the head's current position and returns whether the gun fired. It does not tell
    // whether anything was hit.
    auto shootHead = [&](Enemy& en) {
        aimCamera(rig, en.part("Head")->transform().position());
        return gun.fireOneShot();
    };

    ASSERT_TRUE(shootHead(a));
    EXPECT_EQ(mission->headShots, 1);
    // The first hit clears the flag, which is why the second, deadly hit on the same head adds
    // nothing to the count.
    EXPECT_FALSE(a.part("Head")->getComponent<DamageReceiver>()->head);
    EXPECT_EQ(a.health->health, testKind().health - gun.damage * kHeadDamageMultiplier);
    ASSERT_TRUE(shootHead(a));
    EXPECT_TRUE(a.motor->isDead());
    EXPECT_EQ(mission->headShots, 1) << "one head receiver yields one headshot";

    // This enemy's head still has its own flag, so the count goes from 1 to 2.
    ASSERT_TRUE(shootHead(b));
    EXPECT_EQ(mission->headShots, 2);

    // A body shot kills; the corpse's head then counts nothing.
    corpse.health->ChangeHealth(-400);
    // The result is ignored on purpose: the gun may fire, but the dead enemy's head must not take
    // the hit.
    shootHead(corpse);
    EXPECT_EQ(mission->headShots, 2);
    EXPECT_EQ(corpse.part("Head")->getComponent<DamageReceiver>()->hitsTaken, 0);
}

// Each run replaces the fixture's engine with a new one built from the same config value, so no
// state carries over between runs.
TEST_F(AIScenarioTest, ARunIsAPureFunctionOfTheSeed) {
    auto run = [&]() {
        engine_ = std::make_unique<Engine>(EngineConfig{7});
        // The fixture's constructor asked for these subsystems on the engine it was built with, so
        // a replacement engine has to be set up again.
        engine().subsystem<PhysicsWorld>();
        engine().subsystem<NavigationWorld>();
        PlayerRigParts rig;
        loadScene([&](Engine& e) {
            buildFloor(e);
            rig = placePlayer(e, {0, 0, 15}, 180);
        });
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
        en.behaviour->stopped = false;
        engine().runSeconds(8);
        // Plain values are returned, because the objects they are read from go away when the next
        // run replaces the engine.
        return std::pair{rig.player->getComponent<PlayerController>()->hitPoints, en.shooter->shotsFired};
    };
    auto first = run();
    auto second = run();
    // Without this check two runs in which nothing happened would also compare equal. The
    // comparison below is exact, with no tolerance for the hit points.
    EXPECT_LT(first.first, 100.0f);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace salvo::aitest
