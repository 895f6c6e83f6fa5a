// The kit's parts on their own: the template, kinds from data, the gun, spawn points, waypoints.
#include <cmath>

#include "ai_scene.hpp"
#include "content/content.hpp"
#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "kits/ai/enemy_drop_link.hpp"

namespace salvo::aitest {
namespace {

using AIKitTest = AITest;

// The values are matched by position, and many neighbours are plain numbers, so a field added or
// moved in the tuning type must be moved here as well or values would silently land in the wrong
// place.
AIKindTuning fromData(const content::EnemyKind& k) {
    return {k.name,     k.health, k.walkSpeed, k.runSpeed,      k.sightRange,   k.fieldOfView,  k.attackRange,
            k.fireRate, k.damage, k.nearRange, k.hitChanceNear, k.hitChanceFar, k.reactionTime, k.gunItem};
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On a load failure
// the list comes back empty, and the callers stop at their own check for at least two kinds.
std::vector<AIKindTuning> kindsFromData() {
    auto kinds = content::loadEnemyKinds("enemy_kinds.json");
    EXPECT_TRUE(kinds.ok()) << kinds.error().text();
    std::vector<AIKindTuning> out;
    if (kinds.ok())
        for (auto& k : kinds.value()) out.push_back(fromData(k));
    return out;
}

TEST_F(AIKitTest, TheTemplateBuildsTheWholeEnemy) {
    loadScene([&](Engine& e) { buildFloor(e); });
    std::vector<std::string> chests;
    // The chest callback belongs to the template but runs on every spawn, which is why two enemies
    // leave two "Chest" names in the list.
    Template t = makeEnemyTemplate(testKind(), [&](SceneObject& chest) { chests.push_back(chest.name()); });
    EXPECT_EQ(t.name, "TestSoldier");
    Enemy a = spawnEnemy(engine(), t, {0, 0, 0});
    Enemy b = spawnEnemy(engine(), t, {3, 0, 0});
    EXPECT_EQ(chests, (std::vector<std::string>{"Chest", "Chest"}));

    SceneObject& root = *a.root;
    EXPECT_TRUE(root.compareTag("Enemy"));
    for (auto* c : {static_cast<Component*>(a.motor), static_cast<Component*>(a.ai),
                    static_cast<Component*>(a.behaviour), static_cast<Component*>(a.shooter),
                    static_cast<Component*>(a.health), static_cast<Component*>(a.ragdoll)})
        EXPECT_NE(c, nullptr);
    EXPECT_TRUE(a.behaviour->stopped);
    EXPECT_EQ(a.ragdoll->characterHealth.get(), a.health);
    EXPECT_EQ(a.shooter->gunItem.name, "Pickup_AK47");
    ASSERT_NE(a.motor->agent(), nullptr);
    ASSERT_NE(a.motor->animator(), nullptr);
    for (const char* s :
         {AIMotor::kIdle, AIMotor::kWalk, AIMotor::kRun, AIMotor::kShoot, AIMotor::kHit, AIMotor::kDie})
        EXPECT_NE(a.motor->animator()->controller->state(s), nullptr) << s;

    // Child 1: the outlined mesh, each enemy drawing its own copy once automatic fire touches it.
    auto* mesh = root.child(1)->getComponent<SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    for (const char* p : {"_FirstOutlineWidth", "_SecondOutlineWidth"}) {
        EXPECT_TRUE(mesh->sharedMaterial->hasProperty(p)) << p;
        EXPECT_EQ(mesh->sharedMaterial->getFloat(p), 0.0f);
    }
    // The write goes through material(), not sharedMaterial. Enemy b comes from the same template,
    // so its drawn width staying at 0 shows that a's change did not reach a shared material.
    mesh->material()->setFloat("_FirstOutlineWidth", 0.025f);
    auto* other = b.root->child(1)->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(other->drawnMaterial()->getFloat("_FirstOutlineWidth"), 0.0f);

    // Body parts: on layer 9, each with a receiver; exactly one head.
    int heads = 0, parts = 0;
    for (auto* r : root.getComponentsInChildren<DamageReceiver>()) {
        ++parts;
        heads += r->head;
        EXPECT_EQ(r->object().layer(), 9);
        EXPECT_NE(r->getComponent<Collider>(), nullptr);
        EXPECT_EQ(r->characterHealth.get(), a.health);
    }
    EXPECT_EQ(parts, 3);
    EXPECT_EQ(heads, 1);
    EXPECT_TRUE(root.findChild("Head")->getComponent<DamageReceiver>()->head);
    EXPECT_EQ(root.child(2)->name(), "Chest");
    EXPECT_EQ(a.shooter->gunObj.get(), root.findChild("Gun"));
    EXPECT_EQ(a.shooter->muzzleEmitters.size(), 2u);
}

// An aim marker as the game puts on the chest.
struct TestMarker : Component, AimPullMarker {};

TEST_F(AIKitTest, ADeadEnemyIsClearedAndRemovedTwoSecondsLaterWithoutAMissionOrDrop) {
    loadScene([&](Engine& e) {
        buildFloor(e);
        placePlayer(e, {0, 0, -10}, 0);
    });
    // A health drop is set up deliberately, so that its absence at the end is due to the missing
    // mission controller and not to an enemy with nothing to drop.
    EnemyDrops drops{
        Template{"Health", [](Engine& e) -> SceneObject& { return e.createObject("Health"); }}, {}, 5};
    Template t = makeEnemyTemplate(
        testKind(), [](SceneObject& chest) { chest.addComponent<TestMarker>(); }, drops);
    Enemy en = spawnEnemy(engine(), t, {0, 0, 0});
    // ObjectRef turns false once its object is destroyed, so these can be tested after the
    // removal, when the raw pointers in en would dangle. They are taken while the enemy is still
    // whole, because child positions can shift later.
    ObjectRef root(en.root), chest(en.part("Chest")),
        marker(en.root->child(AIShooterController::kClearedChild));
    engine().step();
    en.health->applyDamage(1000);
    EXPECT_FALSE(en.motor->agent()->enabled());
    EXPECT_NEAR(en.shooter->tempPoistion.y, en.root->transform().position().y + 1.0f, 1e-4f);
    engine().step();
    EXPECT_FALSE(chest) << "the aim marker's object goes";
    EXPECT_FALSE(marker) << "and the fifth child";
    // The two waits straddle the two-second delay: one frame plus 1.8 s after the death the root
    // must still exist, and a further 0.3 s takes it past 2 s.
    engine().runSeconds(1.8);
    EXPECT_TRUE(root);
    engine().runSeconds(0.3);
    EXPECT_FALSE(root);
    EXPECT_EQ(engine().findObject("Health"), nullptr) << "no mission controller: no drop";
}

TEST_F(AIKitTest, KindsFromDataCarryTheirTuning) {
    auto kinds = kindsFromData();
    ASSERT_GE(kinds.size(), 2u);
    loadScene([&](Engine& e) { buildFloor(e); });
    for (const AIKindTuning& k : kinds) {
        SCOPED_TRACE(k.name);
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(k), {0, 0, 0});
        EXPECT_EQ(en.root->name(), k.name);
        EXPECT_EQ(en.health->health, k.health);
        EXPECT_EQ(en.health->maximum, k.health);
        EXPECT_EQ(en.motor->walkSpeed, k.walkSpeed);
        EXPECT_EQ(en.motor->runSpeed, k.runSpeed);
        EXPECT_EQ(en.ai->sightRange, k.sightRange);
        EXPECT_EQ(en.ai->fieldOfView, k.fieldOfView);
        EXPECT_EQ(en.shooter->attackRange, k.attackRange);
        EXPECT_EQ(en.shooter->fireRate, k.fireRate);
        EXPECT_EQ(en.shooter->damage, k.damage);
        // At the near range the chance is the authored number itself and is compared exactly. At
        // the attack range it is the end of an interpolation, so a small rounding error is
        // allowed.
        EXPECT_EQ(en.shooter->hitChance(k.nearRange), k.hitChanceNear);
        EXPECT_NEAR(en.shooter->hitChance(k.attackRange), k.hitChanceFar, 1e-6f);
        EXPECT_EQ(en.behaviour->reactionTime, k.reactionTime);
        EXPECT_EQ(en.shooter->gunItem.name, k.gunItem);
        // The enemy is removed and a frame run before the next kind, as all of them spawn on the
        // same spot.
        engine().destroy(*en.root);
        engine().step();
    }
}

TEST_F(AIKitTest, ATougherKindSurvivesHitsThatKillAWeakerOne) {
    auto kinds = kindsFromData();
    ASSERT_GE(kinds.size(), 2u);
    auto byHealth = [](const AIKindTuning& a, const AIKindTuning& b) { return a.health < b.health; };
    // The weakest and the toughest kind are picked by health, not by name or position in the file,
    // so the data can be renamed or reordered without touching this test.
    AIKindTuning weak = *std::min_element(kinds.begin(), kinds.end(), byHealth);
    AIKindTuning tough = *std::max_element(kinds.begin(), kinds.end(), byHealth);
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, 0}, 0);
    });
    Enemy w = spawnEnemy(engine(), makeEnemyTemplate(weak), {-1.5f, 0, 10}, 180);
    Enemy s = spawnEnemy(engine(), makeEnemyTemplate(tough), {1.5f, 0, 10}, 180);
    engine().runFrames(2);
    WeaponBehaviour& gun = playerGun(rig);
    // Rounded up to the shots that just kill the weaker kind. With 100 health and 30 damage, for
    // example, that is 4 shots or 120 damage, and the tougher kind would then need more than 120
    // health for the comparison to mean anything.
    int shots = static_cast<int>(std::ceil(weak.health / gun.damage));
    ASSERT_LT(shots * gun.damage, tough.health) << "the data no longer separates these kinds";
    for (Enemy* en : {&w, &s})
        for (int i = 0; i < shots; ++i) {
            aimCamera(rig, en->part("Chest")->transform().position());
            ASSERT_TRUE(gun.fireOneShot());
        }
    EXPECT_TRUE(w.motor->isDead()) << weak.name;
    EXPECT_FALSE(s.motor->isDead()) << tough.name;
    EXPECT_EQ(s.health->health, tough.health - shots * gun.damage);
}

// The chance is flat up to the near range, then falls in a straight line to the attack range and
// is zero beyond it. At 12.5 m, 7.5 of the 15 m between 5 and 20 are covered, so half of the drop
// from 0.9 to 0.5 is taken, giving 0.7.
TEST_F(AIKitTest, HitChanceFallsWithDistance) {
    AIKindTuning k = testKind();  // 0.9 up to 5 m, 0.5 at 20 m
    EXPECT_EQ(k.hitChance(0), 0.9f);
    EXPECT_EQ(k.hitChance(5), 0.9f);
    EXPECT_NEAR(k.hitChance(12.5f), 0.7f, 1e-6f);
    EXPECT_NEAR(k.hitChance(20), 0.5f, 1e-6f);
    EXPECT_EQ(k.hitChance(20.01f), 0.0f);

    k.hitChanceNear = 0.8f;
    k.hitChanceFar = 0.1f;
    struct Case {
        float distance;
        float expected;
    };
    // At 19 m, 14 of the 15 m are covered, so 1/15 of the 0.7 span is left above 0.1, which is
    // about 0.147. At 3 m the near chance of 0.8 applies unchanged.
    for (Case c : {Case{3, 0.8f}, Case{19, 0.1f + 0.7f * (1 - 14.0f / 15)}}) {
        SCOPED_TRACE(c.distance);
        PlayerRigParts rig;
        loadScene([&](Engine& e) {
            buildFloor(e);
            rig = placePlayer(e, {0, 0, c.distance}, 180);
        });
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(k), {0, 0, 0}, 0);
        en.shooter->fireRate = 1000;  // one shot a frame
        auto* pc = rig.player->getComponent<PlayerController>();
        // Enough hit points to outlast 400 shots, so the player cannot die and cut the sample
        // short.
        pc->hitPoints = 1e9f;
        const int n = 400;
        for (int i = 0; i < n; ++i) {
            engine().step();
            ASSERT_TRUE(en.shooter->fireAt(*rig.player));
        }
        // With no shot blocked, the misses come from the hit chance alone.
        EXPECT_EQ(en.shooter->shotsBlocked, 0);
        // The share of hits is random. For 400 shots at a chance of 0.8 the standard deviation is
        // about 0.02, so 0.07 leaves more than three deviations of room; fewer shots would need a
        // wider margin.
        EXPECT_NEAR(en.shooter->hitsLanded / float(n), c.expected, 0.07f);
        EXPECT_EQ(pc->damageTaken, en.shooter->hitsLanded);
    }
}

TEST_F(AIKitTest, TheGunHoldsItsRateRangeAndRules) {
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, 10}, 180);
    });
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
    engine().runFrames(2);
    // Static so that the lambda below can count without capturing anything, and set to zero
    // separately because a static keeps its value if the test is repeated in one process.
    static int voices = 0;
    voices = 0;
    AIShooterController::onShotVoice = [] { ++voices; };

    EXPECT_TRUE(en.shooter->fireAt(*rig.player));
    // At 2 shots a second the next one is due after 0.5 s. The later checks each wait that long
    // first, so a refusal there comes from the rule being tested and not from the rate.
    EXPECT_FALSE(en.shooter->fireAt(*rig.player)) << "2 shots a second";
    engine().runSeconds(0.5);
    EXPECT_TRUE(en.shooter->fireAt(*rig.player));
    EXPECT_EQ(voices, 2);

    engine().runSeconds(0.5);
    en.shooter->inCustomAction = true;
    EXPECT_TRUE(en.shooter->fireAt(*rig.player));
    EXPECT_EQ(voices, 2) << "no voice during a custom action";
    en.shooter->inCustomAction = false;

    engine().runSeconds(0.5);
    en.shooter->holdsWeapon = false;
    EXPECT_FALSE(en.shooter->fireAt(*rig.player));
    en.shooter->holdsWeapon = true;

    rig.player->transform().setPosition({0, 0, 25});  // beyond attack range
    engine().runSeconds(0.5);
    EXPECT_FALSE(en.shooter->fireAt(*rig.player));
    // Refused calls are not counted: of all the attempts so far, three were fired, one of them
    // silently during the custom action.
    EXPECT_EQ(en.shooter->shotsFired, 3);

    rig.player->transform().setPosition({0, 0, 10});
    // The argument is a signed change, so a negative number takes health away; 400 is enough to
    // kill this kind.
    en.health->ChangeHealth(-400);
    engine().runSeconds(0.5);
    EXPECT_FALSE(en.shooter->fireAt(*rig.player)) << "the dead do not shoot";
    EXPECT_EQ(voices, 2);
}

TEST_F(AIKitTest, LowEndDevicesShowOneMuzzleEmitterAndNoShellSmokeOrLight) {
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, 10}, 180);
    });
    struct Case {
        bool low;
        // Emissions expected after a single shot. A normal device uses both muzzle emitters, while
        // a low-end one skips the first and uses the second, so the order of the emitter list
        // matters.
        int first, second, shell, smoke;
        bool light;
    };
    for (Case c : {Case{false, 1, 1, 1, 1, true}, Case{true, 0, 1, 0, 0, false}}) {
        SCOPED_TRACE(c.low ? "low end" : "normal");
        // The unary plus turns each lambda into a plain function pointer. Without it the two
        // branches would have different closure types and the conditional expression would have no
        // common type.
        AIShooterController::lowEndDevice = c.low ? +[] { return true; } : +[] { return false; };
        Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
        engine().runFrames(2);
        ASSERT_TRUE(en.shooter->fireAt(*rig.player));
        EXPECT_EQ(en.shooter->muzzleEmitters[0]->emittedTotal(), c.first);
        EXPECT_EQ(en.shooter->muzzleEmitters[1]->emittedTotal(), c.second);
        EXPECT_EQ(en.shooter->shellEmitter->emittedTotal(), c.shell);
        EXPECT_EQ(en.shooter->smokeEmitter->emittedTotal(), c.smoke);
        EXPECT_EQ(en.shooter->muzzleLight->enabled(), c.light);
        engine().runSeconds(0.1);
        EXPECT_FALSE(en.shooter->muzzleLight->enabled()) << "the flash is brief";

        // A list without a second emitter shows nothing on a low-end device, and does not fail.
        en.shooter->muzzleEmitters.resize(1);
        engine().runSeconds(0.5);
        ASSERT_TRUE(en.shooter->fireAt(*rig.player));
        // The count is cumulative, so a normal device stands at 2 after the second shot. A low-end
        // one stays at 0: it does not fall back to the first emitter when the second is missing.
        EXPECT_EQ(en.shooter->muzzleEmitters[0]->emittedTotal(), 2 * c.first);
        engine().destroy(*en.root);
    }
}

// A point is refused when the player stands on it, or is close with a clear view of it. The cases
// change one condition at a time: turning away, a wall at z = 4 between the point and a player at
// z = 8, or a distance of 20 m makes it valid again.
TEST_F(AIKitTest, SpawnPointValidity) {
    struct Case {
        const char* what;
        Vec3 player;
        float yaw;
        bool wall;
        bool valid;
    };
    // The point stands at the origin; the camera is 1.6 m above the player's feet.
    for (Case c : {Case{"player on the point", {0.5f, 0, 0.5f}, 180, false, false},
                   Case{"player close, looking at it", {0, 0, 8}, 180, false, false},
                   Case{"player close, looking away", {0, 0, 8}, 0, false, true},
                   Case{"player close, a wall between", {0, 0, 8}, 180, true, true},
                   Case{"player far, looking at it", {0, 0, 20}, 180, false, true}}) {
        SCOPED_TRACE(c.what);
        SpawnPoint* point = nullptr;
        loadScene([&](Engine& e) {
            buildFloor(e);
            placePlayer(e, c.player, c.yaw);
            if (c.wall) buildWall(e, {0, 1.5f, 4}, {6, 3, 0.5f});
            point = &buildSpawnPoint(e, {0, 0, 0});
        });
        engine().runFrames(1);
        EXPECT_EQ(point->isValid(), c.valid);
        // The point's own switch wins over the position checks: even a point that was valid a
        // moment ago is refused once it is off. Disabling the component, tested at the end, has
        // the same effect.
        point->enabledForSpawning = false;
        EXPECT_FALSE(point->isValid());
    }
    SpawnPoint* lone = nullptr;
    loadScene([&](Engine& e) { lone = &buildSpawnPoint(e, {0, 0, 0}); });
    EXPECT_TRUE(lone->isValid()) << "without a player every point is valid";
    lone->setEnabled(false);
    EXPECT_FALSE(lone->isValid());
}

// What a kill volume under the map does with what falls in.
struct KillVolume : Component {
    int kills = 0;
    void onTriggerEnter(Collider& other) override {
        auto* shooter = other.object().getComponent<AIShooterController>();
        if (!shooter || shooter->isDead()) return;
        if (auto* ragdoll = other.object().getComponent<AIRagdoll>()) {
            ragdoll->characterHealth->ChangeHealth(-400);
            ++kills;
        }
    }
};

TEST_F(AIKitTest, BlastsAndKillVolumesFindTheEnemyRoot) {
    KillVolume* volume = nullptr;
    PlayerRigParts rig;
    loadScene([&](Engine& e) {
        buildFloor(e);
        rig = placePlayer(e, {0, 0, -10}, 0);
        SceneObject& v = e.createObject("KillVolume");
        v.transform().setPosition({10, 1, 0});
        auto* box = v.addComponent<BoxCollider>();
        box->setSize({2, 2, 2});
        box->setTrigger(true);
        volume = v.addComponent<KillVolume>();
    });
    Template t = makeEnemyTemplate(testKind());
    Enemy a = spawnEnemy(engine(), t, {0, 0, 0});
    // Spawned at x = 10, inside the trigger box, while a at the origin stays clear of it.
    Enemy b = spawnEnemy(engine(), t, {10, 0, 0});
    engine().runFrames(3);
    EXPECT_TRUE(b.motor->isDead()) << "the kill volume found the root";
    EXPECT_EQ(volume->kills, 1);

    // A blast: the overlap finds each enemy once through the object carrying its ragdoll.
    auto found = engine().subsystem<PhysicsWorld>().overlapSphere({0, 1, 0}, 3.0f);
    int ragdolls = 0;
    // The sphere can also return body parts and the floor, which have no ragdoll and add nothing.
    // Enemy b is 10 m away, outside the 3 m radius, so the count of 1 is enemy a through its root.
    for (Collider* c : found) ragdolls += c->object().getComponent<AIRagdoll>() != nullptr;
    EXPECT_EQ(ragdolls, 1);
    // Shots and sight pass the capsule to the body parts.
    aimCamera(rig, a.part("Chest")->transform().position());
    ASSERT_TRUE(playerGun(rig).fireOneShot());
    EXPECT_EQ(a.part("Chest")->getComponent<DamageReceiver>()->hitsTaken, 1);
    // Dead, the capsule is off: it neither holds the limp parts nor blocks the way.
    EXPECT_FALSE(b.root->getComponent<Collider>()->enabled());
}

TEST_F(AIKitTest, PartsMissingFromAnEnemyAreReportedAndDoNothing) {
    DamageReceiver* receiver = nullptr;
    BehaviourController* behaviour = nullptr;
    loadScene([&](Engine& e) {
        buildFloor(e);
        SceneObject& part = e.createObject("LoosePart");
        part.addComponent<BoxCollider>();
        receiver = part.addComponent<DamageReceiver>();
        behaviour = e.createObject("Brainless").addComponent<BehaviourController>();
    });
    EXPECT_TRUE(log_->contains("DamageReceiver on 'LoosePart' has no character health"));
    EXPECT_TRUE(log_->contains("BehaviourController on 'Brainless' needs an AIController and an AIMotor"));
    EXPECT_FALSE(receiver->acceptsWeaponHits());
    // Called directly although the receiver has just said it does not accept hits, to show that
    // the call itself is harmless without a health component: nothing is counted.
    receiver->receiveWeaponHit(WeaponHit{30});
    EXPECT_EQ(receiver->hitsTaken, 0);
    // Released from its initial stop, so that staying idle for a second is due to the missing
    // parts and not to the controller being held.
    behaviour->stopped = false;
    engine().runSeconds(1);
    EXPECT_EQ(behaviour->state(), AIState::Idle);
}

TEST_F(AIKitTest, WaypointAreasAreOrderedPoints) {
    WaypointArea* area = nullptr;
    loadScene([&](Engine& e) { area = &buildArea(e, {{1, 0, 0}, {2, 0, 0}, {3, 0, 1}}); });
    EXPECT_EQ(area->points(), (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 1}}));
    EXPECT_EQ(area->count(), 3u);
    EXPECT_EQ(area->point(2), Vec3(3, 0, 1));
    // The index past the end gives an empty optional; it does not wrap round to the first point.
    EXPECT_FALSE(area->point(3).has_value());
}

TEST_F(AIKitTest, PatrolWalksThePointsInOrderAndSkipsOnesOffTheMesh) {
    WaypointArea* area = nullptr;
    loadScene([&](Engine& e) {
        buildFloor(e, 15);
        // The second point lies far outside the floor, so no path leads there and the patrol has
        // to go on to the next one instead of waiting for an arrival.
        area = &buildArea(e, {{5, 0, 0}, {500, 0, 500}, {5, 0, 5}, {0, 0, 5}});
    });
    Enemy en = spawnEnemy(engine(), makeEnemyTemplate(testKind()), {0, 0, 0}, 0);
    en.ai->waypointArea = area;
    en.behaviour->stopped = false;
    // A short pause lets the round come back to its first point within the 1200 frames below.
    en.behaviour->waypointPause = 0.2f;
    std::vector<int> visits;
    for (int f = 0; f < 60 * 20; ++f) {
        engine().step();
        auto pts = area->points();
        for (int i = 0; i < 4; ++i) {
            Vec3 d = en.root->transform().position() - pts[i];
            d.y = 0;
            // A visit is recorded when the enemy comes within 0.5 m, measured on the ground, of a
            // point other than the last one recorded. Standing there through the pause therefore
            // adds one entry, not one per frame.
            if (d.magnitude() < 0.5f && (visits.empty() || visits.back() != i)) visits.push_back(i);
        }
    }
    ASSERT_GE(visits.size(), 4u);
    // Index 1 is the unreachable point and is missing; the closing 0 shows that the patrol starts
    // over after the last point.
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 4), (std::vector<int>{0, 2, 3, 0}));
    EXPECT_EQ(en.behaviour->state(), AIState::Patrol);
    EXPECT_TRUE(en.motor->animator()->isInState(AIMotor::kWalk) ||
                en.motor->animator()->isInState(AIMotor::kIdle));
}

}  // namespace
}  // namespace salvo::aitest
