// Soldiers taking damage and dying: health steps, the alert, melee, the ragdoll with its dropped gun,
// body-part hits, the headshot sound and the last-enemy bullet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "game/enemies/bullet.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/player_shooting_controller.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"
#include "kits/shooter/body_remover.hpp"
#include "kits/shooter/land_mine.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "scenes/soldier_template.hpp"
#include "soldier_scene.hpp"
#include "testing/test_guns.hpp"

namespace salvo::soldiertest {
namespace {

class SoldierDamage : public SoldierScene {
  protected:
    void SetUp() override {
        build();
        // The list of played sounds is static and outlives a test, so sounds left by an earlier
        // one would be counted here.
        PositionalSoundPlayer::clear();
    }
    // Plain pointers into one soldier, good only while that soldier exists. Tests that let the
    // body be removed hold an ObjectRef beside it.
    struct Target {
        Soldier s;
        CharacterDamage* damage;
        RigidBody* chest;
    };
    // Spawns a soldier that does not patrol and has no waypoints, then runs one step before its
    // components are handed out. Each call adds another soldier, so a test that loops either
    // destroys the last one or moves the spot.
    Target target(Vec3 at = {0, 0, 10}) {
        Soldier s = soldier(at, {}, false, 180);
        engine().step();
        return {s, s.root->getComponent<CharacterDamage>(),
                s.root->findChild("Chest")->getComponent<RigidBody>()};
    }
    Transform* attacker() { return &rig.player->transform(); }
    // Goes straight to CharacterDamage as a player's hit on the chest body, past the body part
    // receivers, so no part multiplier applies and 30 means 30.
    void hit(Target& t, float amount, bool explosion = false) {
        t.damage->ApplyDamage(amount, Vec3::forward(), Vec3{}, attacker(), true, explosion, t.chest, 2.75f);
    }
    // Needs all three signs together, as a last enemy waiting for its bullet also has its AI and
    // animator off but no ragdoll yet.
    bool deadAndLimp(const Target& t) {
        return !t.s.ai->enabled() && t.damage->ragdollActive && !t.s.animator->enabled();
    }
    // The death sounds played: at the body, full volume and blend, heard to 500.
    size_t deathSoundsAt(Vec3 at) {
        // Counts the death clips and checks each on the way, so a sound at the wrong place fails
        // here even when the count is right.
        size_t n = 0;
        for (const PositionalSound& p : PositionalSoundPlayer::played())
            if (p.clip == soldierData.dieSound) {
                EXPECT_LT(distance(p.position, at), 0.01f);
                EXPECT_FLOAT_EQ(p.volume, 1);
                EXPECT_FLOAT_EQ(p.blend, 1);
                EXPECT_FLOAT_EQ(p.maxDistance, 500);
                ++n;
            }
        return n;
    }
    // Gives the player what a last-enemy kill needs to send a visible bullet. Without this
    // component on the attacker, the last soldier dies at once like any other.
    PlayerShootingController* launcher() {
        auto* psc = rig.player->addComponent<PlayerShootingController>();
        psc->bulletSpawnTransform = rig.camera;
        // The template is a function that builds the bullet with a child mesh, so the tests need
        // no content file for it.
        psc->bulletPrefab = Template{"Bullet", [](Engine& e) -> SceneObject& {
                                         SceneObject& b = e.createObject("Bullet");
                                         SceneObject& mesh = e.createObject("Mesh", &b);
                                         b.addComponent<Bullet>()->visualTransform = &mesh;
                                         return b;
                                     }};
        return psc;
    }
};

TEST_F(SoldierDamage, HitsOfThirtyFromAHundredRaiseTheAlertOnlyBelowTwoThirdsAndKillOnTheFourth) {
    Target t = target();
    struct Step {
        float health;
        bool alerted;
    };
    // The alert comes with the third hit, the one that finds 40 of 100. The second leaves 40 but
    // finds 70, which is still above two thirds, so what counts is the health before the hit, not
    // after it.
    for (Step step : {Step{70, false}, Step{40, false}, Step{10, true}}) {
        hit(t, 30);
        EXPECT_FLOAT_EQ(t.damage->hitPoints, step.health);
        EXPECT_EQ(t.s.ai->damaged, step.alerted);
        EXPECT_TRUE(t.s.animator->isTriggerSet("Hit"));
        EXPECT_TRUE(t.s.ai->enabled());
    }
    EXPECT_EQ(t.s.ai->target.get(), rig.player);
    hit(t, 30);
    // The fourth hit takes 30 from 10, yet the health reads 0 and not -20. A melee kill does go
    // below zero, as the next test shows.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    EXPECT_TRUE(deadAndLimp(t));
    // A dead soldier takes no further damage.
    hit(t, 30);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
}

TEST_F(SoldierDamage, AMeleeHitOfFiveTakesThirtyTwoTimesAndStartsBulletTime) {
    Target t = target();
    auto* inventory = rig.weapons->getComponent<WeaponInventory>();
    // This flag on the current weapon is what makes the same ApplyDamage call count as melee: 5 *
    // 32 = 160, and 100 - 160 = -60.
    inventory->current()->meleeActive = true;
    hit(t, 5);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, -60);
    EXPECT_TRUE(deadAndLimp(t));
    auto* player = rig.player->getComponent<PlayerController>();
    EXPECT_TRUE(player->bulletTimeActive);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.35f);
    // 0.9 s of real time, whatever the slowed game clock shows.
    double start = engine().time().realtimeSinceStartup();
    while (player->bulletTimeActive && engine().time().realtimeSinceStartup() - start < 3) engine().step();
    // Timed on the slowed game clock, 0.9 s would last about 2.6 s of real time (0.9 / 0.35). That
    // is inside the loop's limit of 3 s, so the loop would end and this check would fail. The
    // limit itself keeps a bullet time that never ends from hanging the test.
    EXPECT_NEAR(engine().time().realtimeSinceStartup() - start, 0.9, 0.05);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

// The boundary case: 100 - 40 - 60 is exactly 0, and 0 already counts as dead.
TEST_F(SoldierDamage, AHitOfExactlyTheRemainingHealthKills) {
    Target t = target();
    hit(t, 40);
    hit(t, 60);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    EXPECT_TRUE(deadAndLimp(t));
}

TEST_F(SoldierDamage, DamageThatIsNegativeOrNotANumberNeverHealsAndInfiniteDamageKills) {
    Target t = target();
    hit(t, 30);
    // Both values have to leave the 70 as it is: subtracting -50 would give 120, and subtracting a
    // NaN would make the health NaN, which compares false with every limit.
    for (float bad : {-50.0f, std::numeric_limits<float>::quiet_NaN()}) {
        hit(t, bad);
        EXPECT_FLOAT_EQ(t.damage->hitPoints, 70);
    }
    hit(t, std::numeric_limits<float>::infinity());
    // Infinite damage leaves a plain 0 and not minus infinity, so later arithmetic on the health
    // stays finite.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    // A starting health of 0 cannot be divided by: no alert, and the soldier is simply dead.
    Target zero = target({6, 0, 10});
    // The health is changed while the component is off, so that it is enabled again with 0 as its
    // starting health; a change while it is on would only lower the current health.
    zero.damage->setEnabled(false);
    zero.damage->hitPoints = 0;
    zero.damage->setEnabled(true);
    hit(zero, 10);
    EXPECT_FALSE(zero.s.ai->damaged);
}

TEST_F(SoldierDamage, ARagdollDeathDropsTheMissionsGunPickupInFrontRotatedItStaysAndThePlayerTakesIt) {
    soldierData.gunPickup = 1;
    // The pickup is part of the soldier data, so the template is made again after the change and
    // before target() spawns from it.
    soldierTemplate = makeSoldierTemplate(soldierData, testing::testGuns());
    Target t = target();
    SceneObject* gun = t.damage->gunObj.get();
    ASSERT_NE(gun, nullptr);
    // The gun's pose is read before the killing hit, since the death moves the body and hides the
    // gun.
    Vec3 gunAt = gun->transform().position();
    Quat gunRot = gun->transform().rotation();
    hit(t, 100);
    EXPECT_EQ(deathSoundsAt(t.s.root->transform().position()), 1u);
    engine().step();
    SceneObject* pickup = t.damage->gunInst.get();
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_NE(pickup->getComponent<WeaponPickup>(), nullptr);
    // Measured from where the gun was, 0.45 along the soldier's own forward direction and not the
    // gun's.
    Vec3 expected = gunAt + t.s.root->transform().forward() * 0.45f;
    EXPECT_LT(distance(pickup->transform().position(), expected), 0.05f);
    // The turn is multiplied on the right, so it is applied in the gun's own axes. Comparing both
    // forward and up pins the whole rotation; forward alone would leave the roll unchecked.
    Quat want = gunRot * Quat::euler(0, 180, 180);
    EXPECT_LT(angleBetween(pickup->transform().forward(), want * Vec3::forward()), 1.0f);
    EXPECT_LT(angleBetween(pickup->transform().up(), want * Vec3::up()), 1.0f);
    // A kinematic body ignores forces and gravity, so each one has to be released for the ragdoll
    // to fall.
    for (const Ref<RigidBody>& b : t.damage->bodies) EXPECT_FALSE(b->isKinematic());
    // An ObjectRef turns false once its object is destroyed, so it can be tested after the 30 s
    // where the plain pointer could not.
    ObjectRef dropped(pickup);
    engine().runSeconds(30);
    EXPECT_TRUE(dropped);  // gunStayTime -1: it stays, after the body has gone (15 s)

    // The pickup every mission gun uses: walking into it takes the gun.
    EXPECT_EQ(dropped->name(), "Pickup_M4");
    auto* inventory = rig.weapons->getComponent<WeaponInventory>();
    // If the player already held weapon 1, the check after the pickup would pass without anything
    // having been taken.
    ASSERT_NE(inventory->currentWeapon, 1);
    Vec3 at = dropped->transform().position();
    putPlayer({at.x, 0, at.z});
    engine().runFrames(3);
    EXPECT_EQ(inventory->currentWeapon, 1);
    EXPECT_FALSE(dropped);
}

// A soldier of the content's template that dies into its dead replacement.
class SoldierReplaced : public SoldierDamage {
  protected:
    // Makes a template of its own for the other kind of death and leaves the fixture's alone. The
    // returned component belongs to the soldier that gets swapped, so use it only until the step
    // after the kill.
    CharacterDamage* replacedSoldier(Vec3 at) {
        Template t = makeSoldierTemplate(soldierData, testing::testGuns(), SoldierDeath::DeadReplacement);
        SceneObject* root = engine().instantiate(t, at, Quat::euler(0, 180, 0));
        engine().step();
        return root->getComponent<CharacterDamage>();
    }
    // The impulse each part of the dead body took (it has not been stepped since).
    static std::vector<std::pair<std::string, Vec3>> impulses(SceneObject& dead) {
        // Works back from velocity times mass, which equals the impulse only for a body that
        // started at rest and has not been stepped: gravity and contacts would add to it.
        std::vector<std::pair<std::string, Vec3>> out;
        for (RigidBody* b : dead.getComponentsInChildren<RigidBody>())
            out.emplace_back(b->object().name(), b->velocity() * b->mass());
        return out;
    }
};

TEST_F(SoldierReplaced, AnExplosionDeathSwapsTheBodyAndThrowsEveryPartAwayAndUp) {
    CharacterDamage* d = replacedSoldier({0, 0, 10});
    // Holds the soldier by reference because its object is destroyed in the step after the death.
    ObjectRef soldierRef(&d->object());
    EXPECT_TRUE(d->bodies.empty());
    // The blast lies 1.5 behind the soldier at z 10, so the flattened direction away from it is
    // (0, 0, -1.5) and each part has to fly towards negative z.
    Vec3 blast{0, 0.2f, 11.5f};
    d->ApplyDamage(500, Vec3{}, blast, nullptr, false, true, nullptr, 2.75f);
    EXPECT_EQ(deathSoundsAt({0, 0, 10}), 1u);
    SceneObject* dead = d->dead.get();
    ASSERT_NE(dead, nullptr);
    Vec3 away = Vec3{0, 0, 10} - blast;
    away.y = 0;
    auto pushed = impulses(*dead);
    // One pushed body for each part in the data; a part without a rigid body would otherwise go
    // unnoticed by the loop.
    ASSERT_EQ(pushed.size(), soldierData.parts.size());
    for (auto& [name, impulse] : pushed) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dead->findChild(name)->layer(), CharacterDamage::kDeathPushLayer);
        // Each impulse has a size between 4.5 and 7.5; the 0.01 on both sides only allows for
        // rounding.
        EXPECT_GE(impulse.magnitude(), 4.5f - 0.01f);
        EXPECT_LE(impulse.magnitude(), 7.5f + 0.01f);
        EXPECT_GT(impulse.y, 0);
        EXPECT_GT(dot(impulse, away), 0);
    }
    // The dead body takes the soldier's pose part by part; the soldier goes, the body is timed.
    EXPECT_LT(distance(dead->findChild("Chest")->transform().position(), Vec3{0, 1.32f, 10}), 0.01f);
    auto* remover = dead->getComponent<BodyRemover>();
    ASSERT_NE(remover, nullptr);
    EXPECT_TRUE(remover->enabled());
    EXPECT_FLOAT_EQ(remover->bodyStayTime, 15);
    // The dead body exists as soon as ApplyDamage returns, while the soldier is gone only after
    // the next step.
    engine().step();
    EXPECT_FALSE(soldierRef);
    ObjectRef body(dead);
    engine().runSeconds(16);
    EXPECT_FALSE(body);
}

// No hit body is passed, so the part to push has to be found by a probe from the attacker's
// position along the attack direction. When that gives no usable part, the chest is pushed
// instead, along the line from the attacker to the soldier's origin.
TEST_F(SoldierReplaced, ABulletDeathPushesTheProbedPartOrOnlyTheChestWithTen) {
    struct Case {
        const char* name;
        Vec3 attackerPos, attackDir;
        const char* pushed;  // the one part pushed
        Vec3 impulse;
    };
    const Vec3 at{0, 0, 10};
    // From here to the soldier's origin is (0, -1.32, 6), about 6.14 long, so the fallback push of
    // 10 is roughly (0, -2.15, 9.77): forwards and a little down. A direction with x 0 takes this
    // fallback too.
    const Vec3 from{0, 1.32f, 4};
    for (Case c :
         {Case{"the probe misses", from, Vec3{1, 0, 0}, "Chest", (at - from).normalized() * 10},
          Case{"straight on: x is 0", from, Vec3{0, 0, 1}, "Chest", (at - from).normalized() * 10},
          Case{"the probe hits an arm", Vec3{-4, 1.25f, 10}, Vec3{1, 0, 0}, "RightArm", Vec3{10, 0, 0}},
          Case{"the probe hits the head", Vec3{-4, 1.8f, 10}, Vec3{1, 0, 0}, "Head", Vec3{10, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        CharacterDamage* d = replacedSoldier(at);
        d->ApplyDamage(500, c.attackDir, c.attackerPos, attacker(), false, false, nullptr, 2.75f);
        SceneObject* dead = d->dead.get();
        ASSERT_NE(dead, nullptr);
        for (auto& [name, impulse] : impulses(*dead)) {
            SCOPED_TRACE(name);
            // The parts that were not probed are compared with zero, so a push spread over the
            // body fails even when the right part got its 10.
            Vec3 want = name == c.pushed ? c.impulse : Vec3{};
            EXPECT_LT(distance(impulse, want), 0.01f);
        }
        // Each case spawns at the same spot, so a body left lying there could be probed in place
        // of the next one.
        engine().destroy(*dead);
        engine().step();
    }
}

TEST_F(SoldierDamage, ABodyPartPassesItsMultipliedDamageAsNotThePlayersAndAPartWithoutAIOnlyWarns) {
    Target t = target();
    auto* head = t.s.root->findChild("Head")->getComponent<BulletCollisionDetection>();
    EXPECT_FLOAT_EQ(head->damageMultiplier, 2);
    // A player's hit is scaled by the part: 30 * 2 = 60, which leaves 40 of 100.
    head->ApplyDamage(30, Vec3::forward(), Vec3{}, attacker(), true, false);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 40);
    EXPECT_TRUE(t.s.ai->CombatModeActive);  // the enemy-hit notification came first
    // Not the player's: unscaled, and no notification.
    t.s.ai->CombatModeActive = false;
    head->ApplyDamage(10, Vec3::forward(), Vec3{}, nullptr, false, true);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 30);
    EXPECT_FALSE(t.s.ai->CombatModeActive);

    auto* chest = t.s.root->findChild("Chest")->getComponent<BulletCollisionDetection>();
    // With the reference cleared, the part has no owner to pass damage to: it logs a warning, the
    // health stays at 30 and nobody is alerted.
    chest->AIComponent = nullptr;
    chest->ApplyDamage(30, Vec3::forward(), Vec3{}, attacker(), true, false);
    EXPECT_TRUE(log_->contains("body part 'Chest' was hit without a reference to its main AI component"));
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 30);
    EXPECT_FALSE(t.s.ai->CombatModeActive);
}

TEST_F(SoldierDamage, AWeaponHitIsThePlayersOnlyWhenThePlayersWeaponFiredIt) {
    struct Case {
        bool isPlayer;
        float health;  // after a 30 hit on the head (multiplier 2)
        bool combat;
    };
    for (Case c : {Case{true, 40, true}, Case{false, 70, false}}) {
        SCOPED_TRACE(c.isPlayer);
        Target t = target();
        WeaponHit hit{30, Vec3::forward(), {}, attacker(), {}, false};
        // Both cases pass the player's transform as the attacker, so this flag alone decides. When
        // true, 30 is doubled to 60 and leaves 40; when false, it stays 30 and leaves 70, with no
        // combat.
        hit.isPlayer = c.isPlayer;
        t.s.root->findChild("Head")->getComponent<BulletCollisionDetection>()->receiveWeaponHit(hit);
        EXPECT_FLOAT_EQ(t.damage->hitPoints, c.health);
        EXPECT_EQ(t.s.ai->CombatModeActive, c.combat);
        engine().destroy(*t.s.root);
        engine().step();
    }
}

TEST_F(SoldierDamage, ALandMineBlastHurtsASoldierOnceThroughItsNearestPartAsNoPlayersShot) {
    Target t = target();
    // Stands far from the mine as a witness: it would go into combat if the blast sent the
    // notification for a player's hit.
    Soldier other = soldier({8, 0, 30});
    engine().step();
    SceneObject& mine = engine().createObject("Mine");
    mine.transform().setPosition({0, 0.2f, 8.5f});
    auto* m = mine.addComponent<LandMine>();
    engine().step();
    float nearest = 1e9f;
    for (BulletCollisionDetection* part : t.s.root->getComponentsInChildren<BulletCollisionDetection>())
        nearest = std::min(nearest, distance(part->transform().position(), mine.transform().position()));
    // Beyond the radius the expected damage below would turn negative, so the setup is checked
    // first.
    ASSERT_LT(nearest, m->radius);
    m->explode();
    // Seven parts are in reach; the body takes the blast once, through the nearest.
    EXPECT_NEAR(t.damage->hitPoints, 100 - m->damage * (1 - nearest / m->radius), 0.01);
    // The damage falls off in a straight line, from full at distance 0 to none at the radius, so
    // at half the radius it is half. This soldier has to survive it for the checks on alert and
    // sounds to mean anything.
    EXPECT_GT(t.damage->hitPoints, 0);
    EXPECT_FALSE(t.s.ai->damaged);
    EXPECT_FALSE(other.ai->CombatModeActive);  // no player hit: no enemy-hit notification
    EXPECT_TRUE(PositionalSoundPlayer::played().empty());

    // A killing blast on the last enemy is no kill shot: it dies at once, with no bullet.
    launcher();
    Target last = target({-10, 0, 10});
    last.damage->lastEnemy = true;
    int deaths = 0;
    last.damage->onDie.bind([&] { ++deaths; });
    SceneObject& big = engine().createObject("BigMine");
    // Half a unit from the soldier's origin and with 1000 damage, so that the falloff still leaves
    // more than enough to kill.
    big.transform().setPosition({-10, 0.2f, 9.5f});
    auto* bm = big.addComponent<LandMine>();
    bm->damage = 1000;
    engine().step();
    bm->explode();
    // Checked right after explode() with no step between, so the death happens inside the call.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(last.damage->ragdollActive);
    EXPECT_FALSE(rig.player->getComponent<PlayerShootingController>()->bulletInstance);
    for (const PositionalSound& p : PositionalSoundPlayer::played()) EXPECT_NE(p.clip, "HeadShot");
}

TEST_F(SoldierDamage, TheHeadshotSoundPlaysForAKillFromUnderFifteenUnitsOncePerLifeNeverForBlasts) {
    struct Case {
        float distance;
        bool explosion;
        size_t sounds;
    };
    // The limit is exclusive: 14.9 plays the sound and exactly 15 does not. The third case is well
    // inside the distance, so only its being an explosion can keep it silent.
    for (Case c : {Case{14.9f, false, 1}, Case{15.0f, false, 0}, Case{5.0f, true, 0}}) {
        SCOPED_TRACE(c.distance);
        PositionalSoundPlayer::clear();
        Target t = target();
        auto* chest = t.s.root->findChild("Chest")->getComponent<BulletCollisionDetection>();
        // The shot hits the chest and not the head: the clip goes with a kill from close by,
        // whichever part was hit. Only z differs from the chest's position, so the distance is
        // exactly the case's.
        Vec3 from = chest->transform().position() + Vec3{0, 0, -c.distance};
        chest->ApplyDamage(200, Vec3::forward(), from, attacker(), true, c.explosion);
        size_t heads = 0;
        for (const PositionalSound& p : PositionalSoundPlayer::played()) heads += p.clip == "HeadShot";
        EXPECT_EQ(heads, c.sounds);
        if (c.sounds) {
            // Once per enabled life of the part.
            t.damage->hitPoints = 1;
            // The health was put back to 1, so this is a second killing hit on the same part. The
            // list was not cleared, so the count has to stay at 1.
            chest->ApplyDamage(200, Vec3::forward(), from, attacker(), true, false);
            heads = 0;
            for (const PositionalSound& p : PositionalSoundPlayer::played()) heads += p.clip == "HeadShot";
            EXPECT_EQ(heads, 1u);
        }
        engine().destroy(*t.s.root);
        engine().step();
    }
}

TEST_F(SoldierDamage, TheLastSoldierKilledByABulletFreezesUntilTheVisibleBulletArrives) {
    launcher();
    Target t = target({0, 0, 20});
    t.damage->lastEnemy = true;
    int deaths = 0;
    t.damage->onDie.bind([&] { ++deaths; });
    hit(t, 100);
    // Between the hit and the bullet's arrival the soldier is switched off but not dead: no
    // ragdoll and no onDie. Whatever waits for onDie waits for the bullet as well.
    EXPECT_FALSE(t.s.ai->enabled());
    EXPECT_FALSE(t.s.animator->enabled());
    EXPECT_FALSE(t.s.agent->enabled());
    EXPECT_FALSE(t.damage->ragdollActive);
    EXPECT_EQ(deaths, 0);
    auto* psc = rig.player->getComponent<PlayerShootingController>();
    ASSERT_TRUE(psc->bulletInstance);
    float flight = distance(psc->bulletInstance->transform().position(), psc->bulletInstance->hitPoint);
    EXPECT_NEAR(flight, 20.0f, 0.5f);  // from the gun to the chest 20 m ahead
    // Copied now, because the bullet is gone once it has arrived and its hitPoint can no longer be
    // read.
    Vec3 point = psc->bulletInstance->hitPoint;
    auto* fx = rig.weapons->getComponent<WeaponEffects>();
    ASSERT_NE(fx, nullptr);
    int impacts = fx->impacts, marks = fx->bulletMarks;
    double start = engine().time().time();
    ASSERT_TRUE(runUntil([&] { return deaths == 1; }, 3));
    // At 40 units a second the 20 units take about 0.5 s, measured in game time.
    EXPECT_NEAR(engine().time().time() - start, flight / 40.0f, 0.05);
    // Its impact, a melee one: just short of the point towards the camera, and no bullet mark.
    EXPECT_EQ(fx->impacts, impacts + 1);
    EXPECT_EQ(fx->bulletMarks, marks);
    EXPECT_LT(distance(fx->lastImpactPoint, point - rig.camera->transform().forward() * 0.2f), 0.01f);
    EXPECT_TRUE(t.damage->ragdollActive);
    // The extra second gives a second death the chance to show; onDie has to have fired just once.
    engine().runSeconds(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SoldierDamage, AFastBulletOnALongFrameStillArrives) {
    auto* psc = launcher();
    psc->shootingForce = 400;
    Target t = target({0, 0, 20});
    t.damage->lastEnemy = true;
    // Set after the soldier has been spawned, so only the flight runs on long frames. One such
    // frame can carry the bullet past the point, so arriving must not depend on a frame that ends
    // near it.
    engine().setFrameTime(0.1f);
    hit(t, 100);
    ASSERT_TRUE(psc->bulletInstance);
    engine().runFrames(3);
    EXPECT_TRUE(t.damage->ragdollActive);
    EXPECT_FALSE(psc->bulletInstance);
}

TEST_F(SoldierDamage, TheLastSoldierDiesAtOnceByABlastOrWithoutAttackerLauncherOrHitBody) {
    launcher();
    // Has a transform but no PlayerShootingController. The player does have one, so this case
    // shows that the launcher is looked up on the attacker.
    SceneObject& bystander = engine().createObject("Bystander");
    struct Case {
        const char* name;
        bool explosion;
        Transform* attacker;
        bool withBody;
    };
    float x = -12;
    for (Case c : {Case{"a blast", true, attacker(), true}, Case{"no attacker", false, nullptr, true},
                   Case{"an attacker without a launcher", false, &bystander.transform(), true},
                   Case{"no hit body", false, attacker(), false}}) {
        SCOPED_TRACE(c.name);
        // Steps through x -6, 0, 6 and 12, as the bodies of earlier cases are left in the scene.
        Target t = target({x += 6, 0, 20});
        t.damage->lastEnemy = true;
        int deaths = 0;
        t.damage->onDie.bind([&] { ++deaths; });
        t.damage->ApplyDamage(100, Vec3::forward(), Vec3{}, c.attacker, true, c.explosion,
                              c.withBody ? t.chest : nullptr, 2.75f);
        // No step runs after the hit, so the death has to happen inside ApplyDamage itself.
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(t.damage->ragdollActive);
        EXPECT_FALSE(rig.player->getComponent<PlayerShootingController>()->bulletInstance);
    }
}

TEST_F(SoldierDamage, ALastEnemyBulletWhoseSoldierIsGoneEndsAfterItsLifetime) {
    auto* psc = launcher();
    Target t = target({0, 0, 20});
    t.damage->lastEnemy = true;
    hit(t, 100);
    ASSERT_TRUE(psc->bulletInstance);
    // A reference of its own to the bullet, so that its end can be seen without going through the
    // controller.
    Ref<Bullet> flying = psc->bulletInstance;
    engine().destroy(*t.s.root);
    engine().runSeconds(Bullet::kLifetime - 1);
    EXPECT_TRUE(flying);  // it flies on past the point, with nobody to kill
    // Together with the run before, this makes one second more than the lifetime.
    engine().runSeconds(2);
    EXPECT_FALSE(flying);
}

TEST_F(SoldierDamage, ADisabledBodyRemoverStopsItsTimer) {
    Target t = target();
    hit(t, 100);
    auto* remover = t.s.root->getComponent<BodyRemover>();
    ASSERT_TRUE(remover->enabled());
    EXPECT_FLOAT_EQ(remover->bodyStayTime, 15);
    remover->setEnabled(false);
    // Longer than the 15 s stay time, so a timer that went on running would have removed the body
    // by now.
    engine().runSeconds(20);
    EXPECT_TRUE(t.s.root != nullptr && engine().findObject(t.s.root->name()) != nullptr);
}

TEST_F(SoldierDamage, TheBodyIsRemovedAfterTheStayTimeReadAtDeathAndNeverWhenItStays) {
    struct Case {
        const char* name;
        bool removeBody;
        SoldierDeath death;
    };
    const float stayTime = 3;
    for (Case c : {Case{"ragdoll, removed", true, SoldierDeath::Ragdoll},
                   Case{"ragdoll, stays", false, SoldierDeath::Ragdoll},
                   Case{"dead replacement, removed", true, SoldierDeath::DeadReplacement},
                   Case{"dead replacement, stays", false, SoldierDeath::DeadReplacement}}) {
        SCOPED_TRACE(c.name);
        soldierData.removeBody = c.removeBody;
        // The data and the kind of death both go into the template, so it is made again for each
        // case before target() spawns from it.
        soldierTemplate = makeSoldierTemplate(soldierData, testing::testGuns(), c.death);
        Target t = target();
        ObjectRef soldierRef(t.s.root);
        // Alive it stays, past the template's stay time too.
        engine().runSeconds(soldierData.bodyStayTime + 1);
        ASSERT_TRUE(soldierRef);
        // Set on the living soldier, over the template's value; the death has to use this 3 and
        // hand it on to the replacement too.
        t.damage->bodyStayTime = stayTime;
        t.damage->ApplyDamage(100, Vec3::forward(), Vec3{}, attacker(), true, false, nullptr, 2.75f);
        // Read while the soldier is still there: a dead replacement takes its place at the frame's end.
        ObjectRef replacement = t.damage->dead;
        engine().step();
        // The timed body differs by case: a ragdoll is the soldier's own object, while a
        // replacement is a new one and the soldier is gone after the step.
        ObjectRef body = c.death == SoldierDeath::Ragdoll ? soldierRef : replacement;
        EXPECT_EQ(static_cast<bool>(soldierRef), c.death == SoldierDeath::Ragdoll);
        ASSERT_TRUE(body);
        auto* remover = body->getComponent<BodyRemover>();
        ASSERT_NE(remover, nullptr);
        // A body that stays still has the remover component, only switched off.
        EXPECT_EQ(remover->enabled(), c.removeBody);
        engine().runSeconds(stayTime - 0.2);
        EXPECT_TRUE(body);
        // The stay time was read when the timer started: a later change is not counted.
        remover->bodyStayTime = 100;
        // 2.8 s and 0.3 s make 3.1 s, just past the stay time of 3. Had the new value of 100 been
        // read, the body would still be here.
        engine().runSeconds(0.3);
        EXPECT_EQ(static_cast<bool>(body), !c.removeBody);
        engine().runSeconds(30);
        EXPECT_EQ(static_cast<bool>(body), !c.removeBody);
        // A removed body gives a null pointer here, so only those that stayed are destroyed, which
        // clears the spot for the next case.
        if (SceneObject* b = body.get()) engine().destroy(*b);
        engine().step();
    }
}

}  // namespace
}  // namespace salvo::soldiertest
