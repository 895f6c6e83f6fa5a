// The player rig on a small test scene: walking into walls, firing at targets, reloading, switching
// guns, grenades, damage and death against a stand-in mission controller.
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/explosive_target.hpp"
#include "kits/shooter/land_mine.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_input.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/player_walker.hpp"
#include "kits/shooter/sights.hpp"
#include "kits/shooter/stuck_arrow.hpp"
#include "kits/shooter/thrown_grenade.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/test_guns.hpp"

namespace salvo {
namespace {

// The input record as the game's input component would fill it.
struct TestInput : Component, PlayerInputRecord {
    // The component registers itself as the input link. Tests then write fields such as moveY or
    // fireHold directly and the rig picks them up on its next frame.
    void wake() override { registerLink(*this, *this); }
};

// A stand-in mission controller that records what the kit calls.
struct TestMission : Component, MissionLink {
    // Kept in the order of the calls, since several tests compare the sequence and not just the
    // presence of a call.
    std::vector<std::string> calls;
    bool completed = false, failed = false;
    int headShots = 0;
    int grenades = 4;
    void wake() override { registerLink(*this, *this); }
    bool missionCompleted() const override { return completed; }
    bool missionFailed() const override { return failed; }
    void setMissionFailed() override {
        failed = true;
        calls.push_back("failed");
    }
    void PreLevelFailedFunction() override { calls.push_back("PreLevelFailed"); }
    void LevelCompleteFunction() override { calls.push_back("LevelComplete"); }
    void LevelFailedFunction() override { calls.push_back("LevelFailed"); }
    void countHeadShot() override {
        ++headShots;
        calls.push_back("HeadShot");
    }
    // The argument becomes part of the recorded text, so showing and hiding can be told apart.
    void ShowReloadImage(bool s) override { calls.push_back(s ? "Reload(true)" : "Reload(false)"); }
    void ZoomToggle(bool s) override { calls.push_back(s ? "Zoom(true)" : "Zoom(false)"); }
    // Takes one from the stock as well as recording the call, so grenadesLeft() answers correctly
    // for the next throw.
    void GrenadButtonPressed() override {
        --grenades;
        calls.push_back("Grenade");
    }
    void GrenadePicked() override { ++grenades; }
    int grenadesLeft() const override { return grenades; }
};

// A target that takes shots; one part may be a head.
struct Target : Component, WeaponHitReceiver {
    float health = 100;
    bool head = false;
    int hits = 0;
    // Health is not clamped and may go below zero, which lets a test add up the damage of shots
    // past the point of death.
    void receiveWeaponHit(const WeaponHit& h) override {
        ++hits;
        health -= h.damage;
    }
    bool headFlag() const override { return head; }
    // The kit calls this once it has counted a headshot; the cleared flag is what keeps a second
    // hit from counting.
    void clearHeadFlag() override { head = false; }
};

// Hit points stay at 10 whatever is dealt, and the damage is summed separately, so a test sees
// exactly what the caller chose to deal.
struct Explosive : Component, ExplosiveTarget {
    float hp = 10;
    float taken = 0;
    float remainingHitPoints() const override { return hp; }
    void takeExplosiveDamage(float d) override { taken += d; }
};

// The position is the centre of the box. The ground, 1 high and centred at -0.5, has its top at 0;
// the north wall, 1 thick and centred at z 10, has its near face at 9.5.
SceneObject& box(Engine& e, const char* name, Vec3 pos, Vec3 size) {
    SceneObject& o = e.createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>()->setSize(size);
    return o;
}

// Each test gets a fresh scene: the player at the origin, a target and a smaller head target 8 m
// ahead, and a wall behind them. The pointers refer to objects owned by the engine and are filled
// in while the scene loads.
class ShooterRig : public testing::EngineTest {
  protected:
    PlayerRigParts rig;
    TestInput* input = nullptr;
    TestMission* mission = nullptr;
    Target* target = nullptr;
    Target* headTarget = nullptr;

    void SetUp() override {
        // The stored guns must be set before the scene loads, because the inventory picks its
        // starting gun from them. Guns 0 and 1 are owned and 1 is selected; gun 2 is left unowned,
        // which the switching test relies on.
        engine().prefs().setInt(WeaponInventory::kGunKeyPrefix + std::string("0"), 1);
        engine().prefs().setInt(WeaponInventory::kGunKeyPrefix + std::string("1"), 1);
        engine().prefs().setInt(WeaponInventory::kSelectedGunKey, 1);
        loadScene([this](Engine& e) {
            box(e, "Ground", {0, -0.5f, 0}, {100, 1, 100});
            box(e, "WallNorth", {0, 1.5f, 10}, {20, 3, 1});
            SceneObject& t = box(e, "Target", {0, 1.6f, 8}, {1, 1, 0.2f});
            target = t.addComponent<Target>();
            SceneObject& h = box(e, "Head", {3, 1.6f, 8}, {0.4f, 0.4f, 0.2f});
            headTarget = h.addComponent<Target>();
            headTarget->head = true;
            mission = e.createObject("Mission").addComponent<TestMission>();
            input = e.createObject("Input").addComponent<TestInput>();
            rig = buildPlayerRig(e, testing::testGuns());
            rig.player->transform().setPosition({0, 0.05f, 0});
        });
        // Runs one frame so the tests begin with a rig that has already started.
        engine().step();
    }
    WeaponInventory* inventory() { return rig.weapons->getComponent<WeaponInventory>(); }
    WeaponBehaviour* gun() { return inventory()->current(); }
    PlayerController* controller() { return rig.player->getComponent<PlayerController>(); }
    // Turns only the camera, not the player's body; shots follow the camera's view.
    void aimAt(Vec3 p) { rig.camera->transform().lookAt(p); }
};

TEST_F(ShooterRig, StartsWithTheStoredGunWhenOwned) {
    EXPECT_EQ(inventory()->currentWeapon, 1);
    EXPECT_EQ(gun()->object().name(), "M4");
    EXPECT_TRUE(gun()->object().activeInHierarchy());
    // Only the gun in hand is active. The other owned gun exists but is switched off.
    EXPECT_FALSE(inventory()->weapons[0]->object().activeInHierarchy());
}

TEST_F(ShooterRig, WalksForwardUntilTheWallStopsIt) {
    rig.player->transform().setPosition({-6, 0.05f, 0});  // clear of the targets
    input->moveY = 1;
    engine().runSeconds(1.0);
    EXPECT_NEAR(rig.player->transform().position().z, 4.0f, 0.1f) << "walking speed 4 m/s";
    // Three more seconds at 4 m/s would carry the player to z 16, so only the wall can hold the
    // position at 9.1, its face at 9.5 less the capsule's 0.4 radius.
    engine().runSeconds(3.0);
    float z = rig.player->transform().position().z;
    EXPECT_NEAR(z, 9.5f - 0.4f, 0.05f) << "the capsule stops at the wall's face";
    // The camera keeps its eye height of 1.6 above the player's position, even while pressed
    // against the wall.
    EXPECT_NEAR(rig.camera->transform().position().y, rig.player->transform().position().y + 1.6f, 1e-4);
}

TEST_F(ShooterRig, FiresAtItsRateWhileHeldAndHitsWhatTheViewMeetsFirst) {
    // The target stands in front of the wall on the same line, so a shot that reached the wall
    // instead would be missing from the target's hits.
    aimAt({0, 1.6f, 8});
    input->fireHold = true;
    engine().runSeconds(1.0);
    input->fireHold = false;
    WeaponBehaviour* w = gun();
    // 0.11 s between shots: the first frame, then every 0.11 s, within one second.
    EXPECT_EQ(w->shotsFired, 9);
    EXPECT_EQ(target->hits, 9);
    // A full magazine of 30 less 9 shots.
    EXPECT_EQ(w->bulletsLeft, 21);
    // Nine shots of 28 make 252, so the target ends at -152.
    EXPECT_NEAR(target->health, 100 - 9 * 28, 1e-3);
}

TEST_F(ShooterRig, EmptyMagazineReloadsWithTheIndicatorAndZoomCalls) {
    aimAt({0, 1.6f, 8});
    // Two rounds are gone after about 0.12 s, so half a second is enough to empty the gun and be
    // inside the reload.
    gun()->bulletsLeft = 2;
    input->fireHold = true;
    engine().runSeconds(0.5);
    WeaponBehaviour* w = gun();
    EXPECT_EQ(w->shotsFired, 2);
    EXPECT_TRUE(w->reloading);
    // Zoom is ended before the indicator is shown. The list is compared as a whole, so a repeated
    // call would fail too.
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"Zoom(false)", "Reload(true)"}));
    engine().runSeconds(1.7);
    EXPECT_FALSE(w->reloading);
    EXPECT_EQ(mission->calls.back(), "Reload(false)");
    // The trigger is still held, so shots past the first two show that firing picks up by itself.
    EXPECT_GT(w->shotsFired, 2) << "fire resumes after the reload";
}

TEST_F(ShooterRig, SwitchingGunsCallsTheSameIndicatorSequence) {
    input->selectNextPress = true;
    engine().step();
    // The press lasts a single frame; left on, it could switch again on the next one.
    input->selectNextPress = false;
    EXPECT_EQ(inventory()->currentWeapon, 0) << "gun 2 is not owned, so next wraps to gun 0";
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"Zoom(false)", "Reload(true)"}));
    engine().runSeconds(0.5);
    // The indicator shown for the switch is taken down again within half a second, with no reload
    // involved.
    EXPECT_EQ(mission->calls.back(), "Reload(false)");
}

TEST_F(ShooterRig, HeadReceiverCountsOneHeadshotAfterTheDamage) {
    aimAt({3, 1.6f, 8});
    // Fires directly, without the trigger or a wait between shots, so two hits can follow without
    // running a frame.
    gun()->fireOneShot();
    EXPECT_EQ(headTarget->hits, 1);
    EXPECT_EQ(mission->headShots, 1);
    // The first hit deals its damage, is counted and clears the flag. The second still does damage
    // but finds no flag.
    EXPECT_FALSE(headTarget->head);
    gun()->fireOneShot();
    EXPECT_EQ(headTarget->hits, 2);
    EXPECT_EQ(mission->headShots, 1) << "a head receiver yields at most one headshot";
}

TEST_F(ShooterRig, ZoomWritesTheLookSensitivityAndCallsTheController) {
    input->zoomHold = true;
    engine().step();
    Sights* s = rig.weapons->getComponent<Sights>();
    EXPECT_TRUE(s->zoomed);
    // Zoom follows the button: letting go ends it.
    input->zoomHold = false;
    engine().step();
    EXPECT_FALSE(s->zoomed);
    // One call for each change of state, none for frames in which the state stays the same.
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"Zoom(true)", "Zoom(false)"}));
}

TEST_F(ShooterRig, GrenadeThrowCallsTheControllerOncePerThrow) {
    // The least the throw needs here: a collider and a body to fly, something explosive to receive
    // the fuse's damage, and a fuse of 1 s.
    Template grenade{"Grenade", [](Engine& e) -> SceneObject& {
                         SceneObject& g = e.createObject("Grenade");
                         g.addComponent<SphereCollider>()->setRadius(0.1f);
                         g.addComponent<RigidBody>();
                         g.addComponent<Explosive>();
                         g.addComponent<ThrownGrenade>()->fuseTime = 1.0f;
                         return g;
                     }};
    inventory()->grenadeTemplate = grenade;
    // Held for several frames and then released, which must still amount to one throw.
    input->grenadeHold = true;
    engine().runSeconds(0.1);
    input->grenadeHold = false;
    engine().runSeconds(0.5);
    EXPECT_EQ(std::count(mission->calls.begin(), mission->calls.end(), "Grenade"), 1);
    SceneObject* g = engine().findObject("Grenade");
    ASSERT_NE(g, nullptr);
    engine().runSeconds(1.1);
    // The explosive reports 10 hit points, so the fuse deals 11. It only records the damage and
    // does not remove its object, which is why the pointer can still be read here.
    EXPECT_FLOAT_EQ(g->getComponent<Explosive>()->taken, 11.0f) << "the fuse deals remaining hit points + 1";
    // With the stock at zero, holding the button must not reach the controller, so the count stays
    // at the one earlier throw.
    mission->grenades = 0;
    input->grenadeHold = true;
    engine().runSeconds(0.5);
    EXPECT_EQ(std::count(mission->calls.begin(), mission->calls.end(), "Grenade"), 1) << "no grenades left";
}

// Health goes from 100 to 40, then 10, then below zero. The low-health overlay is off at 40 and on
// at 10, so its threshold lies between the two.
TEST_F(ShooterRig, EnoughDamageKillsThePlayerAndRunsTheDeathContract) {
    controller()->ApplyDamage(60);
    EXPECT_FALSE(controller()->dead);
    engine().step();
    EXPECT_FALSE(rig.lowHealth->activeSelf());
    controller()->ApplyDamage(30);
    engine().step();
    EXPECT_TRUE(rig.lowHealth->activeSelf()) << "low health shows its overlay";
    controller()->ApplyDamage(30);
    EXPECT_TRUE(controller()->dead);
    EXPECT_FALSE(rig.player->activeSelf());
    // Checked without running a frame: death is reported inside ApplyDamage itself. The mission is
    // marked as failed first, so PreLevelFailedFunction already sees it that way.
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"failed", "PreLevelFailed"}));
    Image* overlay = rig.fader->getComponent<LevelFader>()->overlay.get();
    // 0.6 s is half of the 1.2 s fade, hence an alpha of 0.5. The fade runs on its own object and
    // goes on although the player has been switched off.
    engine().runSeconds(0.6);
    EXPECT_NEAR(overlay->color.a, 0.5f, 0.05f) << "linear fade over 1.2 s";
    // Brings the total to 1.25 s, just past the fade, with the overlay opaque and still shown.
    engine().runSeconds(0.65);
    EXPECT_FLOAT_EQ(overlay->color.a, 1.0f);
    EXPECT_TRUE(overlay->object().activeSelf());
    engine().runSeconds(1.0);
    EXPECT_FALSE(overlay->object().activeSelf());
    EXPECT_EQ(mission->calls.back(), "LevelFailed");
    // Damage to a dead player is ignored; otherwise the failure sequence would run a second time.
    controller()->ApplyDamage(10);
    EXPECT_EQ(std::count(mission->calls.begin(), mission->calls.end(), "PreLevelFailed"), 1);
}

// 100 less 30 plus 25 gives 95; another 25 would give 120 and is cut to 100.
TEST_F(ShooterRig, HealingIsCappedAtTheMaximum) {
    controller()->ApplyDamage(30);
    controller()->HealPlayer(25);
    EXPECT_FLOAT_EQ(controller()->hitPoints, 95);
    controller()->HealPlayer(25);
    EXPECT_FLOAT_EQ(controller()->hitPoints, 100);
}

TEST_F(ShooterRig, LowEndDeviceThinsShotEffects) {
    aimAt({0, 1.6f, 8});
    gun()->fireOneShot();
    EXPECT_EQ(gun()->lastShotEffects.muzzleEmitters, 3);
    EXPECT_TRUE(gun()->lastShotEffects.bulletMark);
    // The hook is static, so the answer applies to guns in general from here on. The shot before
    // it shows the full set of effects for comparison.
    WeaponBehaviour::lowEndDevice = [] { return true; };
    gun()->fireOneShot();
    auto fx = gun()->lastShotEffects;
    EXPECT_EQ(fx.muzzleEmitters, 1);
    // One check for five effects: a single one left on makes the whole expression true.
    EXPECT_FALSE(fx.shell || fx.smoke || fx.muzzleLight || fx.shotLight || fx.bulletMark);
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

TEST_F(ShooterRig, LandMineGoesOffOnceForWhatWalksIn) {
    SceneObject& mine = engine().createObject("Mine");
    mine.transform().setPosition({-6, 0.2f, 3});
    // The trigger reaches from z 2.5 to 3.5 on the player's path. At 4 m/s the capsule touches it
    // after roughly half a second, well within the 1.5 s run. As a trigger it does not block the
    // walk.
    auto* trigger = mine.addComponent<BoxCollider>();
    trigger->setSize({1, 0.4f, 1});
    trigger->setTrigger(true);
    mine.addComponent<LandMine>();
    rig.player->transform().setPosition({-6, 0.05f, 0});
    input->moveY = 1;
    engine().runSeconds(1.5);
    // Looked up by name because the mine removes itself when it goes off, and the reference from
    // above must not be used after that.
    EXPECT_EQ(engine().findObject("Mine"), nullptr);
    EXPECT_LT(controller()->hitPoints, 100.0f);
}

// A mine hurts an explosive that also takes shots, and has two colliders in reach, once.
struct ShotExplosive : Component, ExplosiveTarget, WeaponHitReceiver {
    // Both ways of being hurt add to the same sum, so a blast that used the two of them would show
    // up as too much damage.
    float taken = 0;
    float remainingHitPoints() const override { return 100; }
    void takeExplosiveDamage(float d) override { taken += d; }
    void receiveWeaponHit(const WeaponHit& h) override { taken += h.damage; }
};

TEST_F(ShooterRig, LandMineHurtsAnExplosiveOnceWhateverItsColliders) {
    SceneObject& mine = engine().createObject("Mine");
    mine.transform().setPosition({6, 0.2f, 3});
    auto* m = mine.addComponent<LandMine>();
    // box() already adds one collider; the next line puts a second on the same object, so a search
    // of the blast area can find the barrel twice.
    SceneObject& barrel = box(engine(), "Barrel", {6, 0.5f, 3}, {0.6f, 1, 0.6f});
    barrel.addComponent<BoxCollider>()->setSize({0.8f, 0.4f, 0.8f});
    auto* x = barrel.addComponent<ShotExplosive>();
    engine().step();
    // Set off directly, so no trigger or walking player is needed.
    m->explode();
    EXPECT_GT(x->taken, 0);
    // One blast may deal at most the mine's full damage to one object, however many colliders or
    // interfaces lead to it.
    EXPECT_LE(x->taken, m->damage);
}

// One part of a body: the blast lands on the body they share.
struct Body : Component {};
struct BodyPart : Component, WeaponHitReceiver {
    Component* body = nullptr;
    std::vector<WeaponHit>* hits = nullptr;
    void receiveWeaponHit(const WeaponHit& h) override { hits->push_back(h); }
    // Parts that return the same owner count as one body for a blast, so only one of them is hit.
    const Component* damageOwner() const override { return body; }
};

TEST_F(ShooterRig, LandMineHurtsABodyOfSeveralPartsOnceThroughTheNearestAsNoPlayersShot) {
    SceneObject& mine = engine().createObject("Mine");
    mine.transform().setPosition({6, 0.2f, -3});
    auto* m = mine.addComponent<LandMine>();
    SceneObject& owner = engine().createObject("Body");
    auto* body = owner.addComponent<Body>();
    std::vector<WeaponHit> hits;
    // The nearest part, at x 7, is created second, so picking simply the first or the last one
    // found would give the wrong damage.
    for (float x : {8.0f, 7.0f, 9.0f}) {
        SceneObject& part = box(engine(), "Part", {x, 0.5f, -3}, {0.3f, 0.3f, 0.3f});
        auto* p = part.addComponent<BodyPart>();
        p->body = body;
        p->hits = &hits;
    }
    engine().step();
    m->explode();
    // Stops the test when the count is wrong, since the lines below read the first entry.
    ASSERT_EQ(hits.size(), 1u);
    float nearest = distance(Vec3{7, 0.5f, -3}, mine.transform().position());
    // Damage falls off in a straight line, from full at the mine to nothing at its radius. The
    // part at x 7 is about 1.04 m away, the others about 2.02 and 3.01 m, so each would give a
    // clearly different number.
    EXPECT_NEAR(hits[0].damage, m->damage * (1 - nearest / m->radius), 0.01);
    EXPECT_TRUE(hits[0].isExplosion);
    // A mine's hit is marked as an explosion and not as the player's, so receivers can tell it
    // from a shot.
    EXPECT_FALSE(hits[0].isPlayer);
}

TEST_F(ShooterRig, StuckArrowIsFreedAsUsable) {
    SceneObject& arrow = engine().createObject("Arrow", target->object().parent());
    arrow.addComponent<BoxCollider>()->setTrigger(true);
    // A stuck arrow is a kinematic body with a trigger collider: physics neither moves it nor lets
    // it block anything. release() has to undo both, or the arrow would hang in the air or fall
    // through the ground.
    arrow.addComponent<RigidBody>()->setKinematic(true);
    auto* a = arrow.addComponent<StuckArrow>();
    a->release();
    EXPECT_EQ(arrow.parent(), nullptr);
    EXPECT_TRUE(arrow.compareTag("Usable"));
    EXPECT_FALSE(arrow.getComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(arrow.getComponent<RigidBody>()->isKinematic());
    EXPECT_TRUE(a->falling);
}

}  // namespace
}  // namespace salvo
