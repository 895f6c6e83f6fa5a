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
#include "kits/shooter/body_remover.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "soldier_scene.hpp"

namespace salvo::soldiertest {
namespace {

// Hits soldiers and checks their health, alert, death and what death leaves behind. Damage goes in
// either straight through CharacterDamage, by hit(), or through a body part's
// BulletCollisionDetection, which scales the player's hits and notifies the soldiers before
// passing them on. A death normally turns the body limp at once; only a last enemy hit by a bullet
// waits for the visible bullet, and that needs launcher() to have been called first.
class SoldierDamage : public SoldierScene {
  protected:
    void SetUp() override {
        build();
        // The list of played sounds is static and outlives a test, so sounds from an earlier one
        // would be counted here.
        PositionalSoundPlayer::clear();
    }
    struct Target {
        Soldier s;
        CharacterDamage* damage;
        RigidBody* chest;
    };
    Target target(Vec3 at = {0, 0, 10}) {
        Soldier s = soldier(at, {}, false, 180);
        // One frame runs before the first hit so that the soldier's components have started.
        engine().step();
        return {s, s.root->getComponent<CharacterDamage>(),
                s.root->findChild("Chest")->getComponent<RigidBody>()};
    }
    Transform* attacker() { return &rig.player->transform(); }
    void hit(Target& t, float amount, bool explosion = false) {
        // Sent as the player's hit, straight to the soldier's health, so no body part's multiplier
        // changes the amount.
        t.damage->ApplyDamage(amount, Vec3::forward(), Vec3{}, attacker(), true, explosion, t.chest, 2.75f);
    }
    // All three must hold together: the AI off, the ragdoll on, and the animator off so that it no
    // longer poses the body.
    bool deadAndLimp(const Target& t) {
        return !t.s.ai->enabled() && t.damage->ragdollActive && !t.s.animator->enabled();
    }
    // Gives the player the controller that fires the visible bullet at a last enemy. Call it
    // before the hit, since the kill itself launches the bullet. The template builds a new bullet
    // with its own mesh child each time one is needed.
    PlayerShootingController* launcher() {
        auto* psc = rig.player->addComponent<PlayerShootingController>();
        psc->bulletSpawnTransform = rig.camera;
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
    // Two thirds of 100 is about 66.7. The second hit starts from 70 and raises no alert although
    // it leaves 40; the third starts from 40 and does. So the health before the hit counts, not
    // the health after it.
    for (Step step : {Step{70, false}, Step{40, false}, Step{10, true}}) {
        hit(t, 30);
        EXPECT_FLOAT_EQ(t.damage->hitPoints, step.health);
        EXPECT_EQ(t.s.ai->damaged, step.alerted);
        EXPECT_TRUE(t.s.animator->isTriggerSet("Hit"));
        EXPECT_TRUE(t.s.ai->enabled());
    }
    EXPECT_EQ(t.s.ai->target.get(), rig.player);
    hit(t, 30);
    // The fourth hit takes 30 from the remaining 10, and health stops at 0 rather than going to
    // -20.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    EXPECT_TRUE(deadAndLimp(t));
    // A dead soldier takes no further damage.
    hit(t, 30);
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
}

TEST_F(SoldierDamage, AMeleeHitOfFiveTakesThirtyTwoTimesAndStartsBulletTime) {
    Target t = target();
    auto* inventory = rig.weapons->getComponent<WeaponInventory>();
    // Whether a hit counts as melee comes from the weapon in hand, not from the hit's arguments.
    inventory->current()->meleeActive = true;
    hit(t, 5);
    // 5 times 32 is 160, and 100 - 160 is -60: a melee kill leaves health below zero, unlike the
    // bullet kill above.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, -60);
    EXPECT_TRUE(deadAndLimp(t));
    auto* player = rig.player->getComponent<PlayerController>();
    EXPECT_TRUE(player->bulletTimeActive);
    engine().runSeconds(1.0);
    EXPECT_FALSE(player->bulletTimeActive);
}

TEST_F(SoldierDamage, AHitOfExactlyTheRemainingHealthKills) {
    Target t = target();
    hit(t, 40);
    hit(t, 60);
    // 100 - 40 - 60 is exactly 0, which pins that zero already means dead.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    EXPECT_TRUE(deadAndLimp(t));
}

TEST_F(SoldierDamage, DamageThatIsNegativeOrNotANumberNeverHealsAndInfiniteDamageKills) {
    Target t = target();
    hit(t, 30);
    // Subtracting -50 would heal, and NaN would spoil the health for good, since every ordered
    // comparison with it is false and the soldier could never die.
    for (float bad : {-50.0f, std::numeric_limits<float>::quiet_NaN()}) {
        hit(t, bad);
        EXPECT_FLOAT_EQ(t.damage->hitPoints, 70);
    }
    hit(t, std::numeric_limits<float>::infinity());
    // Health ends at a plain 0, not at minus infinity.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 0);
    // A starting health of 0 cannot be divided by: no alert, and the soldier is simply dead.
    Target zero = target({6, 0, 10});
    // Health is set while the component is off, so that switching it on takes 0 as the starting
    // health, the divisor for the alert's share.
    zero.damage->setEnabled(false);
    zero.damage->hitPoints = 0;
    zero.damage->setEnabled(true);
    hit(zero, 10);
    EXPECT_FALSE(zero.s.ai->damaged);
}

TEST_F(SoldierDamage, ARagdollDeathDropsTheGunInFrontRotatedAndItStays) {
    Target t = target();
    SceneObject* gun = t.damage->gunObj.get();
    ASSERT_NE(gun, nullptr);
    // The gun's pose is read before the kill, because death hides the gun and puts a pickup in its
    // place.
    Vec3 gunAt = gun->transform().position();
    Quat gunRot = gun->transform().rotation();
    hit(t, 100);
    engine().step();
    SceneObject* pickup = t.damage->gunInst.get();
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_NE(pickup->getComponent<WeaponPickup>(), nullptr);
    // The pickup appears 0.45 units ahead of the gun along the soldier's facing. The tolerance
    // leaves room for the frame it has already been falling.
    Vec3 expected = gunAt + t.s.root->transform().forward() * 0.45f;
    EXPECT_LT(distance(pickup->transform().position(), expected), 0.05f);
    // Multiplying on the right turns the gun about its own axes. Both forward and up are compared,
    // as one direction alone would leave the roll about it unchecked.
    Quat want = gunRot * Quat::euler(0, 180, 180);
    EXPECT_LT(angleBetween(pickup->transform().forward(), want * Vec3::forward()), 1.0f);
    EXPECT_LT(angleBetween(pickup->transform().up(), want * Vec3::up()), 1.0f);
    // No part may stay kinematic, or physics would not move it and the body would hang in place.
    for (const Ref<RigidBody>& b : t.damage->bodies) EXPECT_FALSE(b->isKinematic());
    // This reference turns false when the object is destroyed, so it can still be asked after 30
    // s, where a raw pointer could not.
    ObjectRef dropped(pickup);
    engine().runSeconds(30);
    EXPECT_TRUE(dropped);  // gunStayTime -1: it stays, after the body has gone (15 s)
}

TEST_F(SoldierDamage, ABodyPartPassesItsMultipliedDamageAsNotThePlayersAndAPartWithoutAIOnlyWarns) {
    Target t = target();
    auto* head = t.s.root->findChild("Head")->getComponent<BulletCollisionDetection>();
    EXPECT_FLOAT_EQ(head->damageMultiplier, 2);
    head->ApplyDamage(30, Vec3::forward(), Vec3{}, attacker(), true, false);
    // The head doubles the player's hit: 30 * 2 is 60, which leaves 40 of 100.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 40);
    EXPECT_TRUE(t.s.ai->CombatModeActive);  // the enemy-hit notification came first
    // Not the player's: unscaled, and no notification.
    t.s.ai->CombatModeActive = false;
    head->ApplyDamage(10, Vec3::forward(), Vec3{}, nullptr, false, true);
    // Only 10 comes off the 40, where the doubled hit would have left 20.
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 30);
    EXPECT_FALSE(t.s.ai->CombatModeActive);

    auto* chest = t.s.root->findChild("Chest")->getComponent<BulletCollisionDetection>();
    // Without its AI the part passes nothing on: health stays at 30 and no soldier is notified.
    chest->AIComponent = nullptr;
    chest->ApplyDamage(30, Vec3::forward(), Vec3{}, attacker(), true, false);
    EXPECT_TRUE(log_->contains("body part 'Chest' was hit without a reference to its main AI component"));
    EXPECT_FLOAT_EQ(t.damage->hitPoints, 30);
    EXPECT_FALSE(t.s.ai->CombatModeActive);
}

TEST_F(SoldierDamage, TheHeadshotSoundPlaysForAKillFromUnderFifteenUnitsOncePerLifeNeverForBlasts) {
    struct Case {
        float distance;
        bool explosion;
        size_t sounds;
    };
    // The limit itself is outside: 14.9 sounds and 15.0 does not. The blast at 5 is well within
    // it, so only its being an explosion keeps it silent.
    for (Case c : {Case{14.9f, false, 1}, Case{15.0f, false, 0}, Case{5.0f, true, 0}}) {
        SCOPED_TRACE(c.distance);
        PositionalSoundPlayer::clear();
        Target t = target();
        auto* chest = t.s.root->findChild("Chest")->getComponent<BulletCollisionDetection>();
        // The shot's origin is measured from the chest, not the soldier's root, so that the
        // distance is exactly the case's number.
        Vec3 from = chest->transform().position() + Vec3{0, 0, -c.distance};
        chest->ApplyDamage(200, Vec3::forward(), from, attacker(), true, c.explosion);
        size_t heads = 0;
        for (const PositionalSound& p : PositionalSoundPlayer::played()) heads += p.clip == "HeadShot";
        EXPECT_EQ(heads, c.sounds);
        if (c.sounds) {
            // Once per enabled life of the part.
            t.damage->hitPoints = 1;
            chest->ApplyDamage(200, Vec3::forward(), from, attacker(), true, false);
            heads = 0;
            for (const PositionalSound& p : PositionalSoundPlayer::played()) heads += p.clip == "HeadShot";
            EXPECT_EQ(heads, 1u);
        }
        // Each case puts its soldier on the same spot, so the old one has to be gone before the
        // next is made.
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
    // The soldier is frozen, not yet dead: the AI, animator and agent are off, but the ragdoll and
    // the death callback wait for the bullet.
    EXPECT_FALSE(t.s.ai->enabled());
    EXPECT_FALSE(t.s.animator->enabled());
    EXPECT_FALSE(t.s.agent->enabled());
    EXPECT_FALSE(t.damage->ragdollActive);
    EXPECT_EQ(deaths, 0);
    auto* psc = rig.player->getComponent<PlayerShootingController>();
    ASSERT_TRUE(psc->bulletInstance);
    // The bullet flies at 40 units a second by default, so 20 units would take 0.5 s. The
    // tolerance of 0.05 s is about three frames at 60 a second.
    float flight = distance(psc->bulletInstance->transform().position(), psc->bulletInstance->hitPoint);
    double start = engine().time().time();
    ASSERT_TRUE(runUntil([&] { return deaths == 1; }, 3));
    EXPECT_NEAR(engine().time().time() - start, flight / 40.0f, 0.05);
    EXPECT_TRUE(t.damage->ragdollActive);
    // A further second shows that the callback doesn't run again after the arrival.
    engine().runSeconds(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SoldierDamage, AFastBulletOnALongFrameStillArrives) {
    auto* psc = launcher();
    // At 400 units a second and 0.1 s a frame the bullet covers 40 units per frame, about twice
    // the way to the soldier. Arrival therefore cannot depend on a frame ending close to the
    // target.
    psc->shootingForce = 400;
    Target t = target({0, 0, 20});
    t.damage->lastEnemy = true;
    engine().setFrameTime(0.1f);
    hit(t, 100);
    ASSERT_TRUE(psc->bulletInstance);
    engine().runFrames(3);
    EXPECT_TRUE(t.damage->ragdollActive);
    EXPECT_FALSE(psc->bulletInstance);
}

TEST_F(SoldierDamage, TheLastSoldierDiesAtOnceByABlastOrWithoutALauncher) {
    Target blast = target({-4, 0, 20});
    blast.damage->lastEnemy = true;
    launcher();
    // The launcher is in place, so only the explosion flag explains why no bullet flies.
    hit(blast, 100, true);
    EXPECT_TRUE(blast.damage->ragdollActive);
    EXPECT_FALSE(rig.player->getComponent<PlayerShootingController>()->bulletInstance);

    Target lone = target({4, 0, 20});
    lone.damage->lastEnemy = true;
    // The player still has the launcher, but the hit names no attacker to find it through, so the
    // soldier dies at once.
    lone.damage->ApplyDamage(100, Vec3::forward(), Vec3{}, nullptr, true, false, lone.chest, 2.75f);
    EXPECT_TRUE(lone.damage->ragdollActive);
}

TEST_F(SoldierDamage, ADisabledBodyRemoverStopsItsTimer) {
    Target t = target();
    hit(t, 100);
    auto* remover = t.s.root->getComponent<BodyRemover>();
    ASSERT_TRUE(remover->enabled());
    EXPECT_FLOAT_EQ(remover->bodyStayTime, 15);
    remover->setEnabled(false);
    // 20 s is past the 15 s stay, so a timer still running would have removed the body by now.
    engine().runSeconds(20);
    EXPECT_TRUE(t.s.root != nullptr && engine().findObject(t.s.root->name()) != nullptr);
}

}  // namespace
}  // namespace salvo::soldiertest
