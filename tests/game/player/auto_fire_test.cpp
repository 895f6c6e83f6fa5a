// Automatic fire with real enemies of the AI kit and the real player rig: when the fire input is
// held and released, and which enemy is outlined through which property.
#include "game/player/auto_fire.hpp"
#include "aim_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/input_control.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo::aimtest {
namespace {

class AutoFireTest : public AimScene {
  protected:
    // Every barrel carries the tag; only the component tells an explosive one from a plain one.
    // The detonated flag has no effect unless explosive is set.
    SceneObject& barrel(Engine& e, Vec3 at, bool explosive, bool detonated = false) {
        SceneObject& b = e.createObject("Barrel");
        b.setTag("Barrel");
        b.transform().setPosition(at);
        b.addComponent<BoxCollider>()->setSize({0.6f, 1, 0.6f});
        if (explosive) b.addComponent<ExplosiveObject>()->detonated = detonated;
        return b;
    }
    // The scenery behind every target.
    static void backWall(Engine& e) {
        // At z = 16 the wall is behind the enemies and barrels, so a ray that slips past one of
        // them lands on scenery instead of going off into the sky.
        SceneObject& wall = e.createObject("BackWall");
        wall.transform().setPosition({0, 1.5f, 16});
        wall.addComponent<BoxCollider>()->setSize({60, 3, 0.5f});
    }
    static Material* bodyMaterial(const Enemy& en) {
        // Child 1 holds the body mesh. The drawn material is read, not the shared one, because an
        // outline changes the enemy's own copy.
        return en.root->child(1)->getComponent<SkinnedMeshRenderer>()->drawnMaterial();
    }
};

// The cases form a sequence: a ray into the sky leaves the fire input as it was, so each sky case
// checks the state left by the case before it.
TEST_F(AutoFireTest, HoldsFireExactlyOnALivingEnemyOrAnIntactBarrel) {
    SceneObject *intact = nullptr, *detonated = nullptr, *plain = nullptr;
    build([&](Engine& e) {
        backWall(e);
        intact = &barrel(e, {-4, 0.5f, 8}, true);
        detonated = &barrel(e, {-8, 0.5f, 8}, true, true);
        plain = &barrel(e, {-12, 0.5f, 8}, false);
    });
    Enemy living = spawnEnemy({0, 0, 8});
    Enemy dead = spawnEnemy({5, 0, 8});
    // A frame passes before the damage and another after it, so that the enemy has started when it
    // is hit and is dead when the cases begin.
    engine().step();
    dead.health->applyDamage(1000);
    engine().step();
    ASSERT_TRUE(dead.shooter->isDead());
    fire->isautoFire = true;

    struct Case {
        const char* target;
        Vec3 at;
        bool held;
        const SceneObject* under;  // what the ray must rest on; nullptr: nothing
    };
    // 50 up and 10 forward is a pitch of about 79 degrees, well above the 3 m high back wall.
    const Vec3 sky = eye() + Vec3{0, 50, 10};
    const Vec3 livingChest = living.chest->transform().position();
    SceneObject& wall = *engine().findObject("BackWall");
    for (Case c :
         {Case{"sky, nothing held yet", sky, false, nullptr},
          Case{"living enemy", livingChest, true, living.root}, Case{"sky keeps it held", sky, true, nullptr},
          // The death clean-up takes the chest's aim marker (and the chest with it): aim at the hips.
          Case{"dead enemy", dead.root->findChild("Hips")->transform().position(), false, dead.root},
          Case{"sky keeps it released", sky, false, nullptr},
          Case{"intact barrel", intact->transform().position(), true, intact},
          Case{"detonated barrel", detonated->transform().position(), false, detonated},
          Case{"intact barrel again", intact->transform().position(), true, intact},
          Case{"barrel without its explosive", plain->transform().position(), false, plain},
          Case{"living enemy again", livingChest, true, living.root},
          Case{"scenery", {2.5f, 1.5f, 16}, false, &wall}}) {
        viewAt(c.at);
        engine().step();
        EXPECT_EQ(input->fireHold, c.held) << c.target;
        // Over the sky the ray record is empty. The next check needs a collider, so these cases
        // end here.
        if (!c.under) {
            EXPECT_FALSE(fire->myRay) << c.target;
            continue;
        }
        ASSERT_TRUE(fire->myRay && fire->myRay->collider) << c.target;
        const SceneObject& hit = fire->myRay->collider->object();
        // An enemy's colliders may sit on its child objects, so a hit below the expected root
        // counts as well.
        EXPECT_TRUE(&hit == c.under || hit.isChildOf(*c.under))
            << c.target << ": the ray rests on " << hit.name();
    }

    // Off, the switch leaves the fire input to the fire button.
    fire->isautoFire = false;
    // Cleared by hand, since switching automatic fire off is not expected to release it. Three
    // frames on a living enemy must then leave it released.
    input->fireHold = false;
    viewAt(living.chest->transform().position());
    engine().runFrames(3);
    EXPECT_FALSE(input->fireHold);
}

// Covers the whole chain from ray to fire input to gun, with the damage done by the gun's own
// shots.
TEST_F(AutoFireTest, ThePlayersGunFiresWhileTheRayRestsOnTheEnemyAndStopsWhenItDies) {
    build(backWall);
    Enemy en = spawnEnemy({0, 0, 8});
    fire->isautoFire = true;
    settle();
    WeaponBehaviour* gun = rig.weapons->getComponent<WeaponInventory>()->current();
    ASSERT_TRUE(gun);
    int heldFrames = 0;
    // Ten seconds at most. The death check comes before the chest is read, because the death
    // clean-up takes the chest away and the pointer must not be used after it.
    for (int frame = 0; frame < 60 * 10 && !en.shooter->isDead(); ++frame) {
        // Aimed anew in each frame, so that neither a moving target nor a shift of the view
        // decides the result.
        viewAt(en.chest->transform().position());
        engine().step();
        heldFrames += input->fireHold;
    }
    ASSERT_TRUE(en.shooter->isDead()) << "the held fire input made the gun kill it";
    EXPECT_GT(gun->shotsFired, 0);
    EXPECT_GT(heldFrames, 0);
    engine().runFrames(2);
    EXPECT_FALSE(input->fireHold) << "the dead body or the wall behind releases it";
    // Counted after the release; a full second with the same count shows that the gun has really
    // stopped.
    int shots = gun->shotsFired;
    engine().runSeconds(1);
    EXPECT_EQ(gun->shotsFired, shots);
}

// The two guns are outlined through different properties: the M4 carrier through the first width
// and the AK-47 carrier through the second. Each check reads both widths of both enemies, so a
// wrong property or a leftover outline fails too.
TEST_F(AutoFireTest, OutlinesTheLivingEnemyUnderTheRayThroughItsGunsProperty) {
    build(backWall);
    Enemy m4 = spawnEnemy({-1.5f, 0, 6}, "Pickup_M4");
    Enemy ak = spawnEnemy({1.5f, 0, 6}, "Pickup_AK47");
    engine().step();
    // Taken before any outline is drawn, to show later that the material asset itself stayed
    // unchanged.
    Material* shared = m4.root->child(1)->getComponent<SkinnedMeshRenderer>()->sharedMaterial.get();
    auto widths = [&](const Enemy& en) {
        Material* m = bodyMaterial(en);
        return std::pair{m->getFloat("_FirstOutlineWidth"), m->getFloat("_SecondOutlineWidth")};
    };
    using W = std::pair<float, float>;
    const W off{0, 0}, first{0.025f, 0}, second{0, 0.025f};
    const Vec3 sky = eye() + Vec3{0, 50, 10};

    struct Case {
        const char* target;
        Vec3 at;
        W m4, ak;
    };
    // Automatic fire is off: the outline runs all the same.
    for (Case c : {Case{"M4 carrier", m4.chest->transform().position(), first, off},
                   Case{"scenery between them", {0, 1.5f, 16}, off, off},
                   Case{"AK carrier", ak.chest->transform().position(), off, second},
                   Case{"sky keeps the outline", sky, off, second},
                   Case{"straight over to the M4 carrier", m4.chest->transform().position(), first, off}}) {
        viewAt(c.at);
        engine().step();
        EXPECT_EQ(widths(m4), c.m4) << c.target;
        EXPECT_EQ(widths(ak), c.ak) << c.target;
    }
    // The last case left the ray on the M4 carrier, so its renderer is the one remembered.
    EXPECT_EQ(fire->meshRenderer.get(), m4.root->child(1)->getComponent<SkinnedMeshRenderer>());
    EXPECT_EQ(shared->getFloat("_FirstOutlineWidth"), 0) << "each enemy changes its own copy";
    EXPECT_FALSE(input->fireHold);

    // The death clean-up takes the chest with its aim marker: look at the hips.
    m4.health->applyDamage(1000);
    engine().step();
    // The enemy was outlined when it died, so widths of zero mean that the outline was taken off,
    // not just that none was added.
    viewAt(m4.root->findChild("Hips")->transform().position());
    engine().step();
    EXPECT_EQ(widths(m4), off) << "a dead enemy is not outlined";
}

TEST_F(AutoFireTest, AnEnemyWithoutItsBodyMeshIsNotOutlinedAndIsReportedOnce) {
    build(backWall);
    Enemy en = spawnEnemy({0, 0, 6});
    Enemy other = spawnEnemy({2, 0, 6});
    engine().step();
    // The other enemy is outlined first; otherwise the final check for a cleared outline would
    // pass without anything having been cleared.
    viewAt(other.chest->transform().position());
    engine().step();
    ASSERT_EQ(bodyMaterial(other)->getFloat("_SecondOutlineWidth"), 0.025f);
    engine().destroy(*en.root->child(1));
    engine().step();
    viewAt(en.chest->transform().position());
    // The ray rests on the broken enemy for five frames, yet the message may appear just once.
    engine().runFrames(5);
    EXPECT_EQ(log_->count("has no skinned mesh on child 1"), 1);
    EXPECT_FALSE(fire->meshRenderer);
    EXPECT_EQ(bodyMaterial(other)->getFloat("_SecondOutlineWidth"), 0) << "the ray left the other enemy";
}

}  // namespace
}  // namespace salvo::aimtest
