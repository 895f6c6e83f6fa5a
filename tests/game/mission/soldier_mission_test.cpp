// A whole mission with scripted soldiers, played by the bot through the touch controls: the soldiers
// patrol, a combat zone wakes one, it shoots at the player, and the bot kills soldiers and takes a
// gun one of them dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/bullet.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/combat_trigger.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_radar.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/player_shooting_controller.hpp"
#include "game/enemies/shooting_range.hpp"
#include "game/mission/bullet_cam.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_walker.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "mission_fixture.hpp"
#include "runner/play_bot.hpp"

namespace salvo::testing {
namespace {

// Adds nothing to the fixture but gives these tests a suite name of their own.
class SoldierMission : public MissionTest {};

TEST_F(SoldierMission, TheSceneHoldsTheMissionsSoldiersWiredFromTheTemplate) {
    struct Case {
        int mission;
        size_t soldiers;
    };
    size_t replacedSeen = 0;
    for (Case c : {Case{1, 1}, Case{4, 1}, Case{10, 2}, Case{43, 5}, Case{45, 5}}) {
        SCOPED_TRACE(c.mission);
        startMission(c.mission, c.mission);
        engine().runSeconds(0.5);
        std::vector<EnemyArtificialIntelligence*> soldiers = engine().findAll<EnemyArtificialIntelligence>();
        ASSERT_EQ(soldiers.size(), c.soldiers);
        size_t lastEnemies = 0;
        for (EnemyArtificialIntelligence* ai : soldiers) {
            SceneObject& root = ai->object();
            EXPECT_TRUE(root.compareTag("Enemy"));
            EXPECT_NE(root.findChild("Chest"), nullptr);
            EXPECT_TRUE(ai->Intel && ai->Motor && ai->ShooterController && ai->CharacterDamageComponent);
            EXPECT_TRUE(ai->playerObj && ai->FPSWalker && ai->PlayerWeaponsComponent);
            EXPECT_FLOAT_EQ(ai->EnemyRunSpeed, 2.1f);
            EXPECT_FLOAT_EQ(ai->Intel->speed, 1.0f);
            auto* radar = root.getComponent<EnemyRadar>();
            ASSERT_NE(radar, nullptr);
            EXPECT_GT(radar->Range, 0.0f);
            for (const ObjectRef* eye : {&radar->ExtremeLeftEye, &radar->MiddleEye, &radar->ExtremeRightEye})
                EXPECT_TRUE(*eye);
            uint32_t mask = ai->ShooterController->ShotDetectionLayerMask;
            EXPECT_TRUE(mask & layerBit(11));
            // A ragdoll's parts are kinematic while animated; a soldier with a dead replacement has none.
            auto* damage = ai->CharacterDamageComponent.get();
            bool replaced = static_cast<bool>(damage->deadReplacement);
            const content::SoldierPostSpec* post = nullptr;
            for (const content::SceneLayout& l : content_->scenes)
                for (const content::SoldierPostSpec& p : l.soldierPosts)
                    if (p.name == root.name()) post = &p;
            ASSERT_NE(post, nullptr);
            EXPECT_EQ(damage->lastEnemy, post->lastEnemy);
            EXPECT_EQ(replaced, post->deadReplacement);
            lastEnemies += damage->lastEnemy;
            replacedSeen += replaced;
            EXPECT_TRUE(damage->gunItem);
            for (BulletCollisionDetection* part : root.getComponentsInChildren<BulletCollisionDetection>()) {
                EXPECT_EQ(part->AIComponent.get(), ai);
                EXPECT_FALSE(mask & layerBit(part->object().layer()));
                RigidBody* body = part->getComponent<RigidBody>();
                EXPECT_EQ(body == nullptr, replaced);
                if (body) {
                    EXPECT_TRUE(body->isKinematic());
                }
            }
            SceneObject* zone = ai->EnemyDetectionCast.get();
            ASSERT_NE(zone, nullptr);
            EXPECT_NE(zone->getComponent<ShootingRange>(), nullptr);
            EXPECT_EQ(zone->getComponentsInChildren<CombatTrigger>().size(), 3u);
        }
        EXPECT_EQ(lastEnemies, 1u);  // every scene's missions have one
        // The soldiers are in no total: the record's total is the content's.
        EXPECT_EQ(gm().levelComponent.totalEnemiesInLevel, content_->mission(c.mission)->totalEnemiesInLevel);
    }
    EXPECT_GT(replacedSeen, 0u);
}

TEST_F(SoldierMission, TheLastEnemySoldiersBulletAndTheMissionsKillShotPlayAsOneSequence) {
    // "Dust", its second mission (no intro): the sentry is the lastEnemy soldier. One kill is left.
    startMission(4, 4);
    engine().runSeconds(1.0);
    std::vector<EnemyArtificialIntelligence*> soldiers = engine().findAll<EnemyArtificialIntelligence>();
    ASSERT_EQ(soldiers.size(), 1u);
    SceneObject& sentry = soldiers[0]->object();
    auto* damage = sentry.getComponent<CharacterDamage>();
    ASSERT_TRUE(damage->lastEnemy);
    GameManager& g = gm();
    g.levelComponent.totalEnemiesInLevel = 1;
    int killsBefore = g.tempEnemies;
    auto* launcher = g.playerObj->getComponent<PlayerShootingController>();
    ASSERT_NE(launcher, nullptr);

    WeaponHit hit{1000, Vec3::forward(), g.playerObj->transform().position(), &g.playerObj->transform(), {},
                  false};
    hit.isPlayer = true;
    sentry.findChild("Chest")->getComponent<BulletCollisionDetection>()->receiveWeaponHit(hit);
    // Frozen: the death, the kill and the kill shot wait for the bullet.
    ASSERT_TRUE(launcher->bulletInstance);
    EXPECT_FALSE(g.completed);
    EXPECT_EQ(g.tempEnemies, killsBefore);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);

    // The mission's bullet: its mesh spins about its forward axis, 1200 degrees a second.
    SceneObject* mesh = launcher->bulletInstance->visualTransform.get();
    ASSERT_NE(mesh, nullptr);
    Vec3 up = mesh->transform().up();
    engine().step();
    float spun = engine().time().deltaTime() * 1200.0f;
    EXPECT_NEAR(angleBetween(up, mesh->transform().up()), std::fmod(spun, 360.0f), 0.5f);

    int deaths = 0;
    damage->onDie.bind([&] { ++deaths; });
    size_t bulletsSeen = 0;
    bool slowBeforeArrival = false;
    Ref<Bullet> flying = launcher->bulletInstance;
    // A second shot on the frozen soldier changes nothing.
    sentry.findChild("Head")->getComponent<BulletCollisionDetection>()->receiveWeaponHit(hit);
    for (int i = 0; i < 20000 && !g.levelComplete->activeSelf(); ++i) {
        engine().step();
        bulletsSeen = std::max(bulletsSeen, engine().findAll<Bullet>().size());
        if (flying && engine().time().timeScale < 1.0f) slowBeforeArrival = true;
        if (flying) {
            EXPECT_EQ(deaths, 0);
        }
    }
    ASSERT_TRUE(g.levelComplete->activeSelf());
    EXPECT_EQ(bulletsSeen, 1u);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(damage->ragdollActive);
    EXPECT_FALSE(slowBeforeArrival);
    // One kill, one kill shot, one pass.
    EXPECT_EQ(g.tempEnemies, killsBefore + 1);
    EXPECT_EQ(g.guiCamera->getComponent<BulletCam>()->target.get(), &sentry);
    engine().runSeconds(4.0);
    auto e = analyticsEvents();
    EXPECT_EQ(std::count(e.begin(), e.end(), "LevelPassed4"), 1);
    EXPECT_EQ(g.tempEnemies, killsBefore + 1);
    EXPECT_FALSE(launcher->bulletInstance);
}

// The player's own gun on a soldier's body parts in a mission: the head takes twice the shot's
// damage but counts no headshot (the weapon counts those only on receivers with the head flag,
// and a soldier's parts carry none); a killing hit from close by plays the headshot sound.
TEST_F(SoldierMission, AHeadHitOnASoldierTakesDoubleDamageAndCountsNoHeadshot) {
    startMission(4, 4);  // "Dust", its second mission: one soldier, the sentry
    engine().runSeconds(1.0);
    std::vector<EnemyArtificialIntelligence*> soldiers = engine().findAll<EnemyArtificialIntelligence>();
    ASSERT_EQ(soldiers.size(), 1u);
    SceneObject& sentry = soldiers[0]->object();
    auto* damage = sentry.getComponent<CharacterDamage>();
    GameManager& g = gm();
    Vec3 front = sentry.transform().position() + sentry.transform().forward() * 4.0f;
    g.playerObj->transform().setPosition({front.x, g.playerObj->transform().position().y, front.z});
    engine().step();  // the camera follows
    CameraRig* rig = CameraRig::onMainCamera(engine());
    ASSERT_NE(rig, nullptr);
    WeaponBehaviour* gun = g.playerWaeapons->current();
    ASSERT_NE(gun, nullptr);
    auto shootAt = [&](const char* part) {
        Transform& cam = rig->object().transform();
        Vec3 at = sentry.findChild(part)->transform().position();
        cam.setRotation(Quat::lookRotation((at - cam.position()).normalized()));
        PositionalSoundPlayer::clear();
        return gun->fireOneShot();
    };
    int headShotsBefore = g.toalHeadShots;
    gun->damage = 20;
    ASSERT_TRUE(shootAt("Chest"));
    EXPECT_FLOAT_EQ(damage->hitPoints, 80);
    ASSERT_TRUE(shootAt("Head"));
    EXPECT_FLOAT_EQ(damage->hitPoints, 40);
    EXPECT_TRUE(soldiers[0]->CombatModeActive);
    EXPECT_EQ(g.toalHeadShots, headShotsBefore);
    // The kill, 4 m away through the head: the sound, still no headshot.
    ASSERT_TRUE(shootAt("Head"));
    EXPECT_LE(damage->hitPoints, 0);
    size_t sounds = 0;
    for (const PositionalSound& p : PositionalSoundPlayer::played()) sounds += p.clip == "HeadShot";
    EXPECT_EQ(sounds, 1u);
    EXPECT_EQ(g.toalHeadShots, headShotsBefore);
}

struct Watched {
    Ref<EnemyArtificialIntelligence> soldier;  // a dead soldier's body is removed in time
    Vec3 start;
    float startHitPoints = 0;
    float patrolled = 0;  // farthest from the start before combat
    bool inCombat = false;
    bool wokenByZone = false;  // its zone's trigger set it in the frame it went into combat
    bool hitBeforeCombat = false;
    int shots = 0;  // at the player
    // A copy of the shooter's running count, overwritten each frame and not added to.
    int playerHits = 0;
};

// "Dust", the scene's 4th mission, played by the bot from its start at north_well: the market
// patrol walks its route; on the way to the cart by the well road the player walks into the
// mosque sentry's zone, which wakes the sentry before any shot of the bot has touched a soldier;
// the sentry shoots the player from 24 m, and the bot, fighting from behind the cart, kills it
// and finishes the mission.
TEST_F(SoldierMission, TheBotPlaysAMissionWhoseSoldiersPatrolWakeInTheirZoneShootThePlayerAndDie) {
    const int mission = 10;
    int died = 0;
    CharacterDamage::onEnemyDie(engine()).add([&died](EnemyArtificialIntelligence*) { ++died; });
    for (uint64_t seed : {1u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        runner::PlayBot bot(engine(), runner::Skill::at(runner::kDefaultSkillLevel), seed);
        bot.attach();
        startMission(mission, mission);
        engine().step();
        bot.sceneLoaded();
        std::vector<Watched> seen;
        Watched* sentry = nullptr;
        for (auto* s : engine().findAll<EnemyArtificialIntelligence>())
            seen.push_back({s, s->transform().position(), s->CharacterDamageComponent->hitPoints});
        ASSERT_EQ(seen.size(), 2u);
        for (Watched& w : seen)
            if (w.soldier->object().name() == "Dust_Sentry_Mosque") sentry = &w;
        ASSERT_NE(sentry, nullptr);
        auto* player = gm().playerObj->getComponent<PlayerController>();
        ASSERT_NE(player, nullptr);
        const float fullHealth = player->hitPoints;
        float lowestHealth = fullHealth;
        bool hurtBySentry = false;
        auto watch = [&] {
            for (Watched& w : seen) {
                EnemyArtificialIntelligence* s = w.soldier.get();
                if (!s) continue;
                if (!w.inCombat && s->CombatModeActive) {
                    w.inCombat = true;
                    w.wokenByZone = static_cast<bool>(s->CurrentCombatTrigger);
                    w.hitBeforeCombat = s->CharacterDamageComponent->hitPoints < w.startHitPoints;
                }
                if (!s->CombatModeActive)
                    w.patrolled = std::max(w.patrolled, distance(s->transform().position(), w.start));
                auto* shooter = s->getComponent<EnemyShooter>();
                w.shots = shooter->shotsFired();
                if (shooter->playerHits() > w.playerHits && &w == sentry) hurtBySentry = true;
                w.playerHits = shooter->playerHits();
            }
            lowestHealth = std::min(lowestHealth, player->hitPoints);
        };

        died = 0;
        double end = engine().time().time() + 600;
        while (!gm().completed && !gm().failed && engine().time().time() < end) {
            bot.think();
            engine().step();
            watch();
        }
        EXPECT_TRUE(gm().completed);
        float patrolled = 0;
        for (const Watched& w : seen) patrolled = std::max(patrolled, w.patrolled);
        EXPECT_GT(patrolled, 3.0f) << "no soldier walked its route";
        EXPECT_TRUE(sentry->inCombat);
        EXPECT_TRUE(sentry->wokenByZone) << "the sentry woke by a hit, not by its zone";
        EXPECT_FALSE(sentry->hitBeforeCombat);
        EXPECT_GT(sentry->shots, 0);
        EXPECT_GT(sentry->playerHits, 0);
        EXPECT_TRUE(hurtBySentry);
        EXPECT_LT(lowestHealth, fullHealth);
        EXPECT_GT(died, 0) << "the bot killed no soldier";
    }
}

struct BotCase {
    int mission;
    uint64_t seed;
};

// Each case in a fresh engine and store, so a gun taken in one case is not in hand in the next.
class SoldierGunMission : public MissionTest, public ::testing::WithParamInterface<BotCase> {};

// "Dust", its 4th and 8th missions: the sentry at the mosque (and from the 8th the phone soldier)
// fall as ragdolls and drop their guns. The bot plays each mission from its start; once the fight
// is quiet it walks into a dropped gun, which becomes the gun in its hands, as any gun lying in a
// mission does. The sentry, woken by its zone, fights and falls at its post 24 m from the bot's
// cart, so in many plays the mission is over before the bot walks there; these seeds are plays in
// which it gets there.
TEST_P(SoldierGunMission, TheBotKillsSoldiersAndTakesAGunOneOfThemDropped) {
    int died = 0;
    CharacterDamage::onEnemyDie(engine()).add([&died](EnemyArtificialIntelligence*) { ++died; });
    const BotCase c = GetParam();
    runner::PlayBot bot(engine(), runner::Skill::at(runner::kDefaultSkillLevel), c.seed);
    bot.attach();
    startMission(c.mission, c.mission);
    engine().step();
    bot.sceneLoaded();
    WeaponInventory* inventory = gm().playerWaeapons.get();
    ASSERT_NE(inventory, nullptr);
    struct Dropped {
        ObjectRef pickup;
        int gun = 0;
        float playerDistance = 0;  // in the frame before it went
        bool gone = false;
    };
    std::vector<Dropped> dropped;
    int taken = 0;
    double end = engine().time().time() + 600;
    while (!gm().completed && !gm().failed && engine().time().time() < end) {
        int heldBefore = inventory->currentWeapon;
        bot.think();
        engine().step();
        if (gm().completed) break;  // the mission's end clears what lies about
        Vec3 player = gm().playerObj->transform().position();
        for (Dropped& d : dropped) {
            if (d.gone) continue;
            if (SceneObject* pickup = d.pickup.get()) {
                d.playerDistance =
                    distance(Vec3{pickup->transform().position().x, 0, pickup->transform().position().z},
                             Vec3{player.x, 0, player.z});
                continue;
            }
            // Gone for good (it stays until taken): the player walked into it and holds the gun.
            d.gone = true;
            EXPECT_LT(d.playerDistance, 1.5f);
            if (taken == 0) {
                EXPECT_NE(heldBefore, d.gun) << "the gun in hand changes";
            }
            EXPECT_EQ(inventory->currentWeapon, d.gun);
            WeaponBehaviour* held = inventory->current();
            ASSERT_NE(held, nullptr);
            EXPECT_TRUE(held->object().activeInHierarchy());
            ++taken;
        }
        for (CharacterDamage* damage : engine().findAll<CharacterDamage>()) {
            SceneObject* pickup = damage->gunInst.get();
            if (!pickup || std::any_of(dropped.begin(), dropped.end(),
                                       [&](const Dropped& d) { return d.pickup.get() == pickup; }))
                continue;
            auto* gun = pickup->getComponent<WeaponPickup>();
            ASSERT_NE(gun, nullptr);
            dropped.push_back({pickup, gun->weaponNumber, 1e9f});
        }
    }
    EXPECT_TRUE(gm().completed);
    EXPECT_GT(died, 0) << "the bot killed no soldier";
    EXPECT_FALSE(dropped.empty());
    EXPECT_GT(taken, 0) << "the bot took no dropped gun";
}

INSTANTIATE_TEST_SUITE_P(DustMissions, SoldierGunMission,
                         ::testing::Values(BotCase{10, 3}, BotCase{10, 10}, BotCase{10, 12}, BotCase{22, 4},
                                           BotCase{22, 5}),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                             return "Mission" + std::to_string(info.param.mission) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// "Dust", mission 10, starts in sight of the mosque's sentry. Made so that no shot can bring it
// down, it would hold the bot for ever; the bot leaves it and finishes the mission on the others.
// Its zone is switched off: an unkillable soldier shooting from it would end the mission before
// the bot gives up on it, and woken by a hit outside its zone it only runs after the player.
TEST_F(SoldierMission, TheBotLeavesASoldierItCannotBringDownAndPlaysOn) {
    runner::PlayBot bot(engine(), runner::Skill::at(runner::kDefaultSkillLevel), 1);
    bot.attach();
    startMission(10, 10);
    engine().step();
    bot.sceneLoaded();
    CharacterDamage* sentry = nullptr;
    for (auto* d : engine().findAll<CharacterDamage>())
        if (d->object().name() == "Dust_Sentry_Mosque") sentry = d;
    ASSERT_NE(sentry, nullptr);
    sentry->hitPoints = 1e9f;
    SceneObject* zone = sentry->getComponent<EnemyArtificialIntelligence>()->EnemyDetectionCast.get();
    ASSERT_NE(zone, nullptr);
    zone->setActive(false);
    double end = engine().time().time() + 400;
    while (!gm().completed && !gm().failed && engine().time().time() < end) {
        bot.think();
        engine().step();
    }
    EXPECT_TRUE(gm().completed || gm().failed);
    EXPECT_LT(sentry->hitPoints, 1e9f) << "the bot never shot at the sentry";
    EXPECT_GT(sentry->hitPoints, 0.0f);
    EXPECT_GT(gm().tempEnemies, 0);
}

}  // namespace
}  // namespace salvo::testing
