// Explosive barrels and thrown grenades on a small scene: a floor, the player rig, the AI kit's
// enemies and the barrels and grenade the mission scenes use.
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "game/player/explosive_object.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/enemy_template.hpp"
#include "kits/shooter/bullet_mark.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/object_pool.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/stuck_arrow.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "scenes/mission_items.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/test_enemy_kind.hpp"
#include "testing/test_guns.hpp"

namespace salvo {
namespace {

constexpr float kBarrelCentre = 0.55f;  // a barrel's position above the floor

class Explosives : public testing::EngineTest {
  protected:
    PlayerRigParts rig;
    SceneObject* pool = nullptr;
    Template enemyTemplate;

    void SetUp() override {
        // The gun choice is stored before the scene loads, because the rig is built inside the
        // load callback below.
        engine().prefs().setInt(pref_keys::Gun(0), 1);
        engine().prefs().setInt(pref_keys::Gun(1), 1);
        engine().prefs().setInt(pref_keys::SelectedGun, 1);
        AIKindTuning tough = testing::testEnemyKind();
        tough.health = 1000;  // survives any blast, so its loss reads whole
        enemyTemplate = makeEnemyTemplate(tough);
        loadScene([this](Engine& e) {
            SceneObject& floor = e.createObject("Floor");
            // The box is 1 unit thick and centred at -0.5, which puts its top at y = 0. Positions
            // given with y = 0 therefore stand on the floor.
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<BoxCollider>()->setSize({100, 1, 100});
            rig = buildPlayerRig(e, testing::testGuns());
            // Twenty units from the origin keeps the player clear of the 7-unit blasts there; a
            // test that wants the player in reach moves the rig itself.
            rig.root->transform().setPosition({0, 0, -20});
            pool = &e.createObject("ObjectPool");
            pool->addComponent<ObjectPool>();
        });
        engine().step();
    }

    // Takes the point on the floor. The object's own position ends up kBarrelCentre higher, so
    // distances and aiming use transform().position() and not `foot`.
    SceneObject& barrel(Vec3 foot) {
        SceneObject& b = buildBarrel(engine(), foot);
        return b;
    }
    static ExplosiveObject& explosive(SceneObject& o) { return *o.getComponent<ExplosiveObject>(); }
    // An enemy whose position lies `dist` units from a barrel standing at the origin.
    AICharacterHealth& enemyAt(float dist, float towardsX = 1) {
        // The enemy's position is on the floor and the barrel's is 0.55 above it, so the flat
        // offset is the remaining side of a right triangle. For dist 3.5 it is sqrt(12.25 -
        // 0.3025), about 3.457. A dist below 0.55 would take the root of a negative number and
        // place the enemy at NaN.
        float flat = std::sqrt(dist * dist - kBarrelCentre * kBarrelCentre);
        SceneObject* en = engine().instantiate(enemyTemplate, {flat * towardsX, 0, 0}, Quat::identity());
        return *en->getComponent<AICharacterHealth>();
    }
    WeaponEffects& effects() { return *rig.weapons->getComponent<WeaponEffects>(); }
    WeaponBehaviour& aimedGun(Vec3 at) {
        // The step comes before the camera position is read, so the direction starts from where
        // the rig stands after a frame. The inventory must have a current gun by then, as the
        // result is dereferenced unchecked.
        engine().step();
        Transform& cam = rig.camera->transform();
        cam.setRotation(Quat::lookRotation((at - cam.position()).normalized()));
        return *rig.weapons->getComponent<WeaponInventory>()->current();
    }
};

TEST_F(Explosives, FourShotsOfThirtyDetonateOnTheFourthAndAFifthDoesNotRestartTheBlast) {
    SceneObject& b = barrel({0, 0, 0});
    WeaponBehaviour& gun = aimedGun(b.transform().position());
    gun.damage = 30;
    // Hit points go 100, 70, 40, 10, -20, so only the fourth shot takes them to zero or below.
    for (int shot = 1; shot <= 4; ++shot) {
        ASSERT_TRUE(gun.fireOneShot());
        EXPECT_EQ(explosive(b).detonated, shot == 4) << shot;
    }
    EXPECT_FLOAT_EQ(explosive(b).hitPoints, -20);
    engine().runSeconds(0.1);
    ASSERT_TRUE(gun.fireOneShot());  // during the delay
    EXPECT_FLOAT_EQ(explosive(b).hitPoints, -50);
    // This is 0.25 s after the fourth shot, past its 0.2 s delay. Had the fifth shot restarted the
    // delay, the blast would be due at 0.3 s and the count would still be 0.
    engine().runSeconds(0.15);
    EXPECT_EQ(effects().explosions, 1);
    EXPECT_FALSE(b.getComponent<MeshRenderer>()->enabled());
    // A second blast started by the fifth shot would show up in this extra second.
    engine().runSeconds(1.0);
    EXPECT_EQ(effects().explosions, 1);
}

TEST_F(Explosives, AThrownGrenadeAlwaysDetonates) {
    SceneObject* g = engine().instantiate(thrownGrenadeTemplate(), {0, 0.2f, 5}, Quat::identity());
    explosive(*g).hitPoints = 5000;  // the fuse deals whatever is left, plus 1
    // The grenade destroys itself later, which leaves `g` dangling. The ObjectRef turns false
    // instead, so it can still be asked at the end.
    ObjectRef ref(g);
    engine().runSeconds(2.6);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(explosive(*g).detonated);
    engine().runSeconds(0.3);
    EXPECT_EQ(effects().grenadeExplosions, 1);
    engine().runSeconds(5.0);
    EXPECT_FALSE(ref) << "the grenade goes once its sound has played";
}

TEST_F(Explosives, TheBlastHurtsEnemiesByClosenessAndNeverThePlayer) {
    SceneObject& b = barrel({0, 0, 0});
    AICharacterHealth& near = enemyAt(3.5f);
    AICharacterHealth& edge = enemyAt(7.0f, -1);
    // At about 2 units the falloff would cost around 140 points, more than the player's 100, so
    // unchanged hit points cannot be put down to distance.
    rig.root->transform().setPosition({0, 0, 2});
    engine().step();
    explosive(b).blastMask = kAllLayers;  // the player's layer too: still unhurt
    explosive(b).ApplyDamage(100);
    engine().runSeconds(0.3);
    // Damage is 200 * (1 - distance / 7). At 3.5 units that is 100, leaving 900; at 7 units it is
    // 0, so the edge enemy keeps all 1000.
    EXPECT_FLOAT_EQ(near.health, 900);
    EXPECT_FLOAT_EQ(edge.health, 1000);
    EXPECT_FLOAT_EQ(rig.player->getComponent<PlayerController>()->hitPoints, 100);
}

TEST_F(Explosives, ABlastSetsOffBarrelsOnTheExplosivesLayerOnly) {
    struct Case {
        float dist;
        int layer;
        float damage;  // what the second barrel takes
        bool goesOff;
    };
    // At 6.5 units the second barrel loses about 14.3 and stands at 85.7. At 3 units it loses
    // about 114.3, falls to -14.3 and goes off. On layer 0 the same 3 units cost it nothing.
    for (Case c : {Case{6.5f, 28, 200.0f * (1 - 6.5f / 7), false},
                   Case{3.0f, 28, 200.0f * (1 - 3.0f / 7), true}, Case{3.0f, 0, 0, false}}) {
        SceneObject& a = barrel({0, 0, 30});
        SceneObject& second = barrel({c.dist, 0, 30});
        second.setLayer(c.layer);
        explosive(a).blastMask = kAllLayers;  // the layer rule, not the search, keeps others out
        engine().step();
        explosive(a).ApplyDamage(100);
        engine().runSeconds(0.25);
        EXPECT_NEAR(explosive(second).hitPoints, 100 - c.damage, 0.01f) << c.dist << " layer " << c.layer;
        EXPECT_EQ(explosive(second).detonated, c.goesOff) << c.dist;
        // At 0.25 s only the first blast, due at 0.2 s, has been counted. A chained one is due at
        // 0.4 s, inside the next 0.2 s. The difference is compared because the counter keeps
        // earlier cases' blasts.
        int before = effects().explosions;
        engine().runSeconds(0.2);
        EXPECT_EQ(effects().explosions - before, c.goesOff ? 1 : 0) << "its own delay, 0.2 s later";
        std::vector<ObjectRef> both{&a, &second};
        // Detonated barrels remove themselves in this time, and the refs show which are left.
        // Survivors are destroyed by hand, since the next case uses the same spot and its blast
        // would reach them.
        engine().runSeconds(6.0);
        for (ObjectRef& r : both)
            if (SceneObject* o = r.get()) engine().destroy(*o);
        engine().step();
    }
}

TEST_F(Explosives, TheSoundsPitchFollowsTheTimeScale) {
    engine().time().timeScale = 0.5f;
    // The barrels stand 20 units apart, far beyond the reach of a blast, so none sets off the next
    // and each gives its own pitch reading.
    for (int i = 0; i < 8; ++i) {
        SceneObject& b = barrel({static_cast<float>(i) * 20 - 70, 0, 40});
        engine().step();
        explosive(b).ApplyDamage(100);
        engine().runSeconds(0.3);
        float pitch = b.getComponent<AudioSource>()->pitch();
        // The bounds are 0.75 and 1 times the time scale: 0.5 * 0.75 = 0.375 and 0.5 * 1 = 0.5.
        EXPECT_GE(pitch, 0.375f);
        EXPECT_LE(pitch, 0.5f);
        EXPECT_TRUE(explosive(b).audioPlayed);
    }
}

TEST_F(Explosives, CleanUpLeavesFireAndFreesBulletMarksAndArrowsOrReturnsToThePool) {
    int markSlot = pool->getComponent<ObjectPool>()->addSlot(Template{"Mark", [](Engine& e) -> SceneObject& {
                                                                          SceneObject& m =
                                                                              e.createObject("Mark");
                                                                          m.addComponent<BulletMark>();
                                                                          return m;
                                                                      }});
    effects().bulletMarkSlot = markSlot;
    SceneObject& b = barrel({0, 0, 0});
    // The arrow is a child of the barrel and would be destroyed with it unless the clean-up
    // detaches it first. The later reads through `arrow` and `stuck` rely on that.
    SceneObject& arrow = engine().createObject("Arrow", &b);
    arrow.addComponent<BoxCollider>()->setTrigger(true);
    arrow.addComponent<RigidBody>()->setKinematic(true);
    StuckArrow* stuck = arrow.addComponent<StuckArrow>();
    WeaponBehaviour& gun = aimedGun(b.transform().position());
    // Ten points leave the barrel at 90, so it takes a mark without going off before the arrow and
    // mark are checked.
    gun.damage = 10;
    ASSERT_TRUE(gun.fireOneShot());
    BulletMark* mark = b.getComponentInChildren<BulletMark>();
    ASSERT_NE(mark, nullptr) << "the mark is carried by the barrel";
    Ref<BulletMark> markRef(mark);
    ObjectRef barrelRef(&b);
    explosive(b).ApplyDamage(100);
    engine().runSeconds(0.3);
    EXPECT_FALSE(b.getComponent<MeshCollider>()->enabled()) << "something was in reach";
    engine().runSeconds(3.0);
    EXPECT_FALSE(barrelRef);
    ASSERT_TRUE(markRef);
    // The mark has to be back under the pool and inactive, ready for another shot, rather than
    // lost with its parent.
    EXPECT_EQ(markRef->object().parent(), pool);
    EXPECT_FALSE(markRef->object().activeSelf());
    EXPECT_TRUE(stuck->falling);
    EXPECT_TRUE(arrow.compareTag("Usable"));
    EXPECT_EQ(arrow.parent(), nullptr);
    SceneObject* fire = engine().findObject("BarrelFire");
    ASSERT_NE(fire, nullptr);
    // The fire sits 0.3 below the barrel's centre, at 0.55 - 0.3 = 0.25 above the floor.
    EXPECT_NEAR(fire->transform().position().y, kBarrelCentre - 0.3f, 1e-4f);

    // A pooled grenade is reset and kept for the next throw.
    int slot = pool->getComponent<ObjectPool>()->addSlot(thrownGrenadeTemplate());
    SceneObject* g = pool->getComponent<ObjectPool>()->spawn(slot, {10, 3, 10}, Quat::identity());
    // The grenade needs its slot number so that the clean-up can hand it back to the pool; the
    // thrown one in the earlier test has none set and is destroyed.
    explosive(*g).objectPoolIndex = slot;
    engine().runSeconds(6.0);
    EXPECT_EQ(pool->getComponent<ObjectPool>()->freeCount(slot), 1u);
    // A reused grenade must start unexploded, visible and with full hit points, or the next throw
    // would begin in its finished state.
    EXPECT_FALSE(explosive(*g).detonated);
    EXPECT_FLOAT_EQ(explosive(*g).hitPoints, explosive(*g).initialHitPoints);
    EXPECT_TRUE(g->getComponent<MeshRenderer>()->enabled());
}

TEST_F(Explosives, FaultsHaveDefinedOutcomes) {
    // Nothing in reach: a scene barrel keeps its mesh collider until it goes.
    SceneObject& alone = barrel({40, 0, 40});
    explosive(alone).blastMask = 0;
    // No reach at all: no search and no damage, but it explodes and goes.
    SceneObject& noReach = barrel({0, 0, 0});
    explosive(noReach).radius = 0;
    // With the usual reach of 7, an enemy this close would lose about 177 points; here it must
    // keep all 1000.
    AICharacterHealth& enemy = enemyAt(0.8f);
    // A second barrel with two colliders in reach is damaged once.
    SceneObject& twin = barrel({-30, 0, 0});
    twin.addComponent<BoxCollider>()->setSize({0.6f, 1.1f, 0.6f});
    SceneObject& source = barrel({-30 + 6.5f, 0, 0});
    // A looping sound still lets the clean-up end; bare explosives (no renderer, sound or mesh
    // collider) explode and go.
    SceneObject& looping = barrel({30, 0, -30});
    looping.getComponent<AudioSource>()->loop = true;
    SceneObject& bare = engine().createObject("Bare");
    bare.setLayer(28);
    bare.transform().setPosition({-30, 0.5f, -30});
    bare.addComponent<BoxCollider>();
    bare.addComponent<ExplosiveObject>()->blastMask = kAllLayers;
    engine().step();

    // Subtracting NaN would turn the hit points into NaN, which never compares as zero or less, so
    // the barrel could no longer be set off.
    explosive(noReach).ApplyDamage(std::nanf(""));
    EXPECT_FLOAT_EQ(explosive(noReach).hitPoints, 100) << "not a number: no damage";
    EXPECT_FALSE(explosive(noReach).detonated);
    // `bare` must stay last, because gone.back() below is read as that object.
    std::vector<ObjectRef> gone{&alone, &noReach, &source, &looping, &bare};
    for (SceneObject* o : {&alone, &noReach, &source, &looping, &bare}) explosive(*o).ApplyDamage(100);
    engine().runSeconds(0.3);
    EXPECT_FLOAT_EQ(enemy.health, 1000);
    // One hit leaves about 85.7. Counting both colliders would leave about 71.4.
    EXPECT_NEAR(explosive(twin).hitPoints, 100 - 200.0f * (1 - 6.5f / 7), 0.01f);
    EXPECT_TRUE(alone.getComponent<MeshCollider>()->enabled());
    EXPECT_FALSE(gone.back()) << "nothing to wait for without a sound";
    engine().runSeconds(6.0);
    for (auto& r : gone) EXPECT_FALSE(r) << "cleaned up";
}

}  // namespace
}  // namespace salvo
