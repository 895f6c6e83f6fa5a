// Health and grenade pickups, the drops of dead spawned enemies, the crosshair and the weapon
// camera, on the real mission scenes.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/cross_hair_animator.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/grenade_pickup.hpp"
#include "game/player/health_pickup.hpp"
#include "game/player/input_control.hpp"
#include "game/player/weapon_camera_animation.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "kits/touch/touch_input.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

// Keeps the enemies from hurting the player and holds the player's hit points where a test wants
// them, so what a death leaves depends on the test alone.
class HoldPlayer : public Component {
  public:
    float hitPoints = 100;
    bool hold = true;
    bool noGunModel = false, noHealthItem = false;  // enemies without what a drop needs
    // Works on whatever enemies exist in this frame, so those spawned later are covered too. The
    // enemy edits come before the hold check and therefore apply even when the hit points are left
    // free.
    void frameStep() override {
        for (AIShooterController* s : engine().findAll<AIShooterController>()) {
            s->damage = 0;
            if (noGunModel) s->gunObj = {};
            if (noHealthItem) s->healthItem = {};
        }
        if (!hold) return;
        if (GameManager* g = GameManager::instance.get())
            if (SceneObject* p = g->playerObj.get())
                p->getComponent<PlayerController>()->hitPoints = hitPoints;
    }
};

// Shared steps for the pickup tests: begin() starts a mission with the enemies harmless, stand()
// and leave() make the player enter and exit a pickup, and deaths() kills one enemy at a time and
// reports what each leaves.
class Pickups : public testing::MissionTest {
  protected:
    // Null until begin() runs, and replaced by each further begin(). The engine's object owns the
    // component.
    HoldPlayer* holdPlayer = nullptr;

    void begin(int mission, bool hold = true) {
        startMission(mission, mission);
        holdPlayer = engine().createObject("HoldPlayer").addComponent<HoldPlayer>();
        // Set before the next frame runs, so with hold false the player's hit points are not
        // overwritten even once.
        holdPlayer->hold = hold;
        engine().runSeconds(1.0);
        // Only the test kills: the player's automatic fire stays off.
        AutoFire::instance->isautoFire = false;
        InputControl::instance->fireHold = false;
        // The list of played sounds is static, so it is emptied last and soundsOf() counts from
        // this point on.
        PositionalSoundPlayer::clear();
    }
    SceneObject& player() { return *gm().playerObj; }
    PlayerController& controller() { return *player().getComponent<PlayerController>(); }
    // Puts the player's body at `at` (or far away) and lets the physics see it.
    void stand(Vec3 at) {
        player().transform().setPosition(at);
        engine().runSeconds(0.1);
    }
    // Moves 6 units along z from wherever the player is. Pickups react to entering, so a test must
    // leave before it can try the same one again.
    void leave() { stand(player().transform().position() + Vec3{0, 0, 6}); }
    // Tells pickups that belong to the scene from dropped ones by their parent, as drops have
    // none. Throws when there is none, so callers can use the reference without a check.
    template <class T>
    SceneObject& placed() {
        for (T* p : engine().findAll<T>())
            if (p->object().parent()) return p->object();
        throw std::runtime_error("no placed pickup");
    }
    // Half a unit below the pickup's centre, where the body's position has to be for the two to
    // touch.
    static Vec3 footOf(SceneObject& pickup) { return pickup.transform().position() - Vec3{0, 0.5f, 0}; }
    int soundsOf(const std::string& clip) {
        const auto& p = PositionalSoundPlayer::played();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](auto& s) { return s.clip == clip; }));
    }

    // What each death leaves: "none", "health", "grenade" or the gun pickup's name.
    std::vector<std::string> deaths(int count) {
        std::vector<std::string> out;
        for (int d = 0; d < count; ++d) {
            // Waits for a living enemy in up to 40 tries of 0.25 s, about 10 s, because spawning
            // may lag behind the kills.
            for (int t = 0; t < 40 && !killOneEnemy(); ++t) engine().runSeconds(0.25);
            // Long enough for the body to go and its drop to appear before the search.
            engine().runSeconds(2.1);
            std::string what = "none";
            for (const auto& o : engine().objects()) {
                if (o->parent() || o->isDestroyPending()) continue;
                // Earlier drops stay in the scene while nobody takes them, and without this check
                // one would be reported again for a later death.
                if (std::find(seen_.begin(), seen_.end(), ObjectRef(o.get())) != seen_.end()) continue;
                if (o->getComponent<HealthPickup>()) what = "health";
                if (o->getComponent<GrenadePickup>()) what = "grenade";
                if (o->getComponent<WeaponPickup>()) what = o->name();
                if (what != "none") {
                    seen_.emplace_back(o.get());
                    break;
                }
            }
            out.push_back(what);
        }
        return out;
    }
    // Must be cleared when a test starts another mission and counts its drops afresh.
    std::vector<ObjectRef> seen_;  // drops already reported
};

TEST_F(Pickups, EveryEnvironmentSceneHasBarrelsPickupsAndSixGunsToDrop) {
    for (int mission : {4, 5, 6}) {
        begin(mission);
        SCOPED_TRACE(engine().activeSceneName());
        int barrels = 0;
        for (ExplosiveObject* x : engine().findAll<ExplosiveObject>()) {
            EXPECT_TRUE(x->object().compareTag("Barrel"));
            EXPECT_EQ(x->object().layer(), ExplosiveObject::kExplosiveLayer);
            ++barrels;
        }
        EXPECT_GE(barrels, 3);
        EXPECT_GE(engine().findAll<HealthPickup>().size(), 2u);
        EXPECT_GE(engine().findAll<GrenadePickup>().size(), 2u);
        ASSERT_EQ(gm().gunToSpawn.size(), 6u);
        // A search from position 0 that must match at 0 is a prefix test.
        for (const Template& t : gm().gunToSpawn) EXPECT_EQ(t.name.rfind("Pickup_", 0), 0u) << t.name;
        // The mission number picks the first gun by remainder: 4 gives 4, 5 gives 5 and 6 wraps to
        // 0.
        EXPECT_EQ(gm().spawnGunIndex, mission % 6);
        AIShooterController* shooter = nullptr;
        // Enemies arrive some time after the start, so the search repeats for up to about 10 s.
        for (int t = 0; t < 40 && !shooter; ++t) {
            engine().runSeconds(0.25);
            shooter = engine().findFirst<AIShooterController>();
        }
        ASSERT_NE(shooter, nullptr);
        EXPECT_TRUE(shooter->healthItem);
        EXPECT_TRUE(shooter->grenadeItem);
        EXPECT_GT(shooter->gunStayTime, 0);
    }
}

TEST_F(Pickups, HealthHealsTheHurtPlayerPlaysItsSoundAndGoes) {
    begin(5);
    SceneObject& kit = placed<HealthPickup>();
    ObjectRef kitRef(&kit);
    holdPlayer->hitPoints = 90;
    // One frame lets HoldPlayer write the 90. The hold is then released, or it would overwrite the
    // healed value: 90 + 25 is 115, cut to 100.
    engine().step();
    holdPlayer->hold = false;
    stand(footOf(kit));
    EXPECT_FLOAT_EQ(controller().hitPoints, 100) << "25 more, capped at the maximum";
    EXPECT_EQ(soundsOf("HealthPickup"), 1);
    // The reference turns false once its object is destroyed, which is how these tests see that a
    // pickup was taken.
    EXPECT_FALSE(kitRef);
}

TEST_F(Pickups, AtFullHealthOnlyTheFullSoundAndTakenOnANewEntryAfterBeingHurt) {
    begin(5, false);
    SceneObject& kit = placed<HealthPickup>();
    ObjectRef kitRef(&kit);
    stand(footOf(kit));
    EXPECT_EQ(soundsOf("HealthFull"), 1);
    EXPECT_EQ(soundsOf("HealthPickup"), 0);
    ASSERT_TRUE(kitRef);
    // Changed while the player is still inside the pickup, so healing here would mean it reacts to
    // staying and not to entering. The later entry gives 60 + 25 = 85.
    controller().hitPoints = 60;
    engine().runSeconds(0.5);
    EXPECT_FLOAT_EQ(controller().hitPoints, 60) << "standing inside does nothing";
    leave();
    stand(footOf(kit));
    EXPECT_FLOAT_EQ(controller().hitPoints, 85);
    EXPECT_FALSE(kitRef);
}

TEST_F(Pickups, ReloadingBlocksTheHealthPickupUntilTheNextEntry) {
    begin(5, false);
    SceneObject& kit = placed<HealthPickup>();
    ObjectRef kitRef(&kit);
    controller().hitPoints = 50;
    WeaponBehaviour* gun = gm().playerWaeapons->current();
    gun->bulletsLeft = 0;
    // Started just before the player steps in, so the entry falls inside the reload.
    gun->startReload();
    engine().step();
    stand(footOf(kit));
    EXPECT_FLOAT_EQ(controller().hitPoints, 50);
    ASSERT_TRUE(kitRef);
    leave();
    // Waits the full reload time on top of what has already run, so the reload is over by the
    // second entry, which gives 50 + 25 = 75.
    engine().runSeconds(gun->reloadTime);
    stand(footOf(kit));
    EXPECT_FLOAT_EQ(controller().hitPoints, 75);
}

TEST_F(Pickups, EnemiesNeverTakePickupsAndThePlayerTakesGrenades) {
    begin(5);
    SceneObject& kit = placed<HealthPickup>();
    SceneObject& nade = placed<GrenadePickup>();
    ObjectRef kitRef(&kit), nadeRef(&nade);
    // Held well below the maximum, so full health cannot be the reason the kit is left alone.
    holdPlayer->hitPoints = 30;
    for (int t = 0; t < 40 && engine().findAll<AIMotor>().empty(); ++t) engine().runSeconds(0.25);
    ASSERT_FALSE(engine().findAll<AIMotor>().empty());
    SceneObject& enemy = engine().findAll<AIMotor>().front()->object();
    // The enemy is put on each pickup in turn, for long enough that physics sees the contact.
    for (SceneObject* p : {&kit, &nade}) {
        enemy.transform().setPosition(footOf(*p));
        engine().runSeconds(0.2);
    }
    EXPECT_TRUE(kitRef);
    EXPECT_TRUE(nadeRef);
    // Read after the enemy's visits, so the difference of one comes from the player alone.
    int before = gm().grenadeNum;
    stand(footOf(nade));
    EXPECT_EQ(gm().grenadeNum, before + 1);
    EXPECT_EQ(gm().grenadeText->text, std::to_string(before + 1));
    EXPECT_EQ(soundsOf("GrenadePickup"), 1);
    EXPECT_FALSE(nadeRef);
}

TEST_F(Pickups, MissionCompleteRemovesEveryPickupAtTheNextFrame) {
    begin(5);
    ASSERT_FALSE(engine().findAll<HealthPickup>().empty());
    ASSERT_FALSE(engine().findAll<GrenadePickup>().empty());
    gm().completed = true;
    engine().step();
    engine().step();
    EXPECT_TRUE(engine().findAll<HealthPickup>().empty());
    EXPECT_TRUE(engine().findAll<GrenadePickup>().empty());
}

TEST_F(Pickups, EveryThirdDeathLeavesTheNextGunWhileThePlayerHasGrenades) {
    begin(11);
    int first = gm().spawnGunIndex;
    ASSERT_EQ(gm().gunToSpawn.size(), 6u);
    // Copied before the deaths, because the index moves on once the gun has dropped.
    std::string gun = gm().gunToSpawn[static_cast<size_t>(first)].name;
    EXPECT_EQ(deaths(3), (std::vector<std::string>{"none", "none", gun}));
    EXPECT_EQ(gm().gunsSpawned, 3);
    // Mission 11 starts at entry 5, the last of six, so this also covers the wrap: (5 + 1) % 6 is
    // 0.
    EXPECT_EQ(gm().spawnGunIndex, (first + 1) % 6);
}

TEST_F(Pickups, WithoutGrenadesEverySecondDeathLeavesOneAndBelowFortyEveryDeathLeavesHealth) {
    begin(11);
    // The player never picks up the grenades dropped here, so the count stays 0 through all four
    // deaths.
    gm().grenadeNum = 0;
    EXPECT_EQ(deaths(4), (std::vector<std::string>{"none", "grenade", "none", "grenade"}));
    holdPlayer->hitPoints = 39;
    // Taken after the first four deaths, so the comparison covers just the two that leave health.
    int counted = gm().gunsSpawned;
    EXPECT_EQ(deaths(2), (std::vector<std::string>{"health", "health"}));
    EXPECT_EQ(gm().gunsSpawned, counted) << "a health drop does not count";
}

TEST_F(Pickups, WithoutATemplateGunModelOrGunListNothingDropsAndTheBodyGoesAllTheSame) {
    struct Case {
        const char* label;
        float hitPoints;
        bool noGunModel, noHealthItem, noGunList;
    };
    // The second case uses 30 hit points to reach the health branch, while the others stay at 100
    // to reach the gun branch on the third death.
    for (Case c :
         {Case{"no gun model", 100, true, false, false}, Case{"no health template", 30, false, true, false},
          Case{"empty gun list", 100, false, false, true}}) {
        SCOPED_TRACE(c.label);
        begin(11);
        holdPlayer->hitPoints = c.hitPoints;
        holdPlayer->noGunModel = c.noGunModel;
        holdPlayer->noHealthItem = c.noHealthItem;
        if (c.noGunList) gm().gunToSpawn.clear();
        // Gives HoldPlayer a frame to strip the enemies already spawned before the first one dies.
        engine().step();
        EXPECT_EQ(deaths(3), (std::vector<std::string>{"none", "none", "none"}));
        // A body still lying there would show up as a dead motor, so this proves removal does not
        // depend on a drop.
        for (AIMotor* m : engine().findAll<AIMotor>()) EXPECT_FALSE(m->isDead()) << "every body went";
        EXPECT_EQ(gm().spawnGunIndex, 11 % 6) << "never moved on";
        // The next case loads a new mission, so drops noted in this one no longer matter.
        seen_.clear();
    }
}

TEST_F(Pickups, AfterCompletionTheBodyGoesAfterThreeSecondsWithNoDrop) {
    begin(11);
    for (int t = 0; t < 40 && engine().findAll<AIMotor>().empty(); ++t) engine().runSeconds(0.25);
    // Must be set before the kill, since it is what selects the longer wait and suppresses the
    // drop.
    gm().completed = true;  // as after the last kill
    ASSERT_TRUE(killOneEnemy());
    ObjectRef body;
    for (AIMotor* m : engine().findAll<AIMotor>())
        if (m->isDead()) body = &m->object();
    ASSERT_TRUE(body);
    // The checks at 2.5 s and 3.1 s lie on either side of the three-second removal.
    engine().runSeconds(2.5);
    EXPECT_TRUE(body) << "still there after 2 s";
    engine().runSeconds(0.6);
    EXPECT_FALSE(body);
    EXPECT_EQ(gm().gunsSpawned, 0);
    // Pickups placed with the scene have a parent and are passed over, so just a drop can fail
    // this.
    for (const auto& o : engine().objects())
        EXPECT_FALSE(!o->parent() && (o->getComponent<HealthPickup>() || o->getComponent<GrenadePickup>() ||
                                      o->getComponent<WeaponPickup>()))
            << o->name();
}

TEST_F(Pickups, MissionEightsFirstGunDropIsEntryTwoAndTheGunIsTakenOnTouch) {
    begin(8);
    // 8 % 6 is 2, and the third death then drops that entry.
    ASSERT_EQ(gm().spawnGunIndex, 2);
    std::vector<std::string> left = deaths(3);
    ASSERT_EQ(left.back(), "Pickup_SCAR");
    SceneObject* drop = engine().findObject("Pickup_SCAR");
    ASSERT_NE(drop, nullptr);
    ObjectRef dropRef(drop);
    // A drop lies higher above the player's body position than a placed pickup, so the offset is 1
    // and not the 0.5 of footOf().
    stand(drop->transform().position() - Vec3{0, 1, 0});
    WeaponInventory& inventory = *gm().playerWaeapons;
    EXPECT_EQ(inventory.current()->object().name(), "SCAR");
    EXPECT_FALSE(dropRef);
}

TEST_F(Pickups, TheCrosshairOpensWhileWalkingAndClosesOnStoppingOrAtOneHitPoint) {
    begin(5, false);
    float moveY = 0;
    // Captures moveY by reference, so the later assignments start and stop the walk without
    // setting a new source.
    TouchInput::of(engine()).setSource([&](TouchInput& in) { in.setAxis("Joystick Move Y", moveY); });
    auto* arms = gm().crossHair->getComponent<CrossHairAnimator>();
    ASSERT_NE(arms, nullptr);
    auto spread = [&] { return arms->right->anchoredPosition.x; };
    // Compares exactly, so the arms must settle on the end value itself and stay symmetrical, not
    // merely come near it.
    auto armsAt = [&](float d) {
        return arms->left->anchoredPosition.x == -d && arms->right->anchoredPosition.x == d &&
               arms->up->anchoredPosition.y == d && arms->down->anchoredPosition.y == -d;
    };
    EXPECT_TRUE(armsAt(33)) << "closed while standing";
    moveY = 1;
    // After 0.1 s the spread must lie strictly between 33 and 55, which shows that it opens
    // gradually and does not jump.
    engine().runSeconds(0.1);
    EXPECT_GT(spread(), 33);
    EXPECT_LT(spread(), 55);
    engine().runSeconds(0.5);
    EXPECT_TRUE(armsAt(55)) << spread();
    moveY = 0;
    engine().runSeconds(0.5);
    EXPECT_TRUE(armsAt(33)) << spread();
    moveY = 1;
    engine().runSeconds(0.5);
    ASSERT_TRUE(armsAt(55));
    // This stays at 1 because the test began with hold false. The stick is still pushed, so the
    // hit points are what closes the arms.
    controller().hitPoints = 1;
    engine().runSeconds(0.5);
    EXPECT_TRUE(armsAt(33)) << "at 1 hit point it closes while moving";
}

TEST_F(Pickups, TheWeaponCameraKeepsItsCapturedSizePlusTheMultiplier) {
    begin(5);
    auto* view = engine().findFirst<WeaponCameraAnimation>();
    ASSERT_NE(view, nullptr);
    Camera& cam = *view->weaponCamera;
    EXPECT_TRUE(cam.orthographic);
    float captured = view->initialCameraOrthoSize;
    EXPECT_FLOAT_EQ(captured, cam.orthographicSize);
    engine().runSeconds(0.2);
    EXPECT_FLOAT_EQ(cam.orthographicSize, captured) << "multiplier 0";
    view->multiplier = 0.25f;
    engine().step();
    EXPECT_FLOAT_EQ(cam.orthographicSize, captured + 0.25f);
    // No frame runs before the check, so disabling must restore the captured size at once.
    view->setEnabled(false);
    EXPECT_FLOAT_EQ(cam.orthographicSize, captured);
}

}  // namespace
}  // namespace salvo
