// What the main camera would see, read from a small scene's records.
#include "window/scene_view.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_environment.hpp"
#include "game/enemies/bullet.hpp"
#include "game/player/grenade_pickup.hpp"
#include "game/player/health_pickup.hpp"
#include "kits/shooter/weapon_pickup.hpp"
#include "scenes/mission_items.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo::window {
namespace {

// Each test builds a handful of objects, reads them with viewScene() and checks the plain list of
// shapes that comes back; nothing is drawn. Solid colliders give shapes their kind, size and
// place, while the colour comes from a renderer's material; pickups, effects, lights and bullets
// yield shapes without a solid collider. The checks count shapes exactly, so an extra collider
// added to a helper or a scene changes the expected numbers.
class SceneViewTest : public salvo::testing::EngineTest {
  protected:
    // The capsule is solid and would count as a shape if the view did not leave out the camera's
    // own body, so every exact count in a test that calls this checks that rule too.
    Camera* camera() {
        SceneObject& o = engine().createObject("Eye");
        o.setTag("MainCamera");
        o.addComponent<CapsuleCollider>();  // the camera's own body
        return o.addComponent<Camera>();
    }
    // Makes a solid box with a material of its own, so colouring one box leaves the others alone.
    // The caller places it through the returned object.
    SceneObject& box(const std::string& name, Color c, Vec3 size) {
        SceneObject& o = engine().createObject(name);
        o.addComponent<BoxCollider>()->setSize(size);
        auto m = Material::make(name);
        m->color = c;
        o.addComponent<MeshRenderer>()->sharedMaterial = m;
        return o;
    }
};

TEST_F(SceneViewTest, EnvironmentSunAndShapesWithTheirMaterialColours) {
    Camera* cam = camera();
    cam->transform().setPosition({0, 1.6f, 0});
    SceneObject& env = engine().createObject("Environment");
    auto* s = env.addComponent<SceneEnvironment>();
    s->sky = Color(0.1f, 0.2f, 0.3f);
    s->fogDensity = 0.01f;
    SceneObject& sun = engine().createObject("Sun");
    // A light shines along its forward axis; a pitch of 90 degrees points that at the floor, so
    // the direction back towards the sun is (0, 1, 0).
    sun.transform().setRotation(Quat::euler(90, 0, 0));  // straight down
    auto* l = sun.addComponent<Light>();
    l->type = Light::Type::Directional;
    box("Crate", Color(1, 0, 0), {2, 1, 3}).transform().setPosition({0, 0, 5});
    SceneObject& trigger = engine().createObject("Zone");
    trigger.addComponent<BoxCollider>()->setTrigger(true);
    engine().step();

    SceneView v = viewScene(engine());
    ASSERT_TRUE(v.hasCamera);
    EXPECT_EQ(v.sky, Color(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(v.fogDensity, 0.01f);
    EXPECT_NEAR(v.towardsSun.y, 1.0f, 1e-4f);
    EXPECT_NEAR(v.eye.y, 1.6f, 1e-5f);
    // The crate only: neither the trigger nor the camera's own body.
    ASSERT_EQ(v.shapes.size(), 1u);
    EXPECT_EQ(v.shapes[0].kind, Shape::Kind::Box);
    EXPECT_EQ(v.shapes[0].color, Color(1, 0, 0));
    EXPECT_NEAR(v.shapes[0].size.z, 3.0f, 1e-5f);
    EXPECT_NEAR(v.shapes[0].position.z, 5.0f, 1e-5f);
}

TEST_F(SceneViewTest, BodyPartsTakeTheBodyMeshColourAndItsOutline) {
    camera();
    SceneObject& body = engine().createObject("Enemy");
    auto m = Material::make("EnemyBody");
    m->color = Color(0, 1, 0);
    // The mesh has a renderer but no collider and the head a collider but no renderer, so the one
    // shape expected must join the two through the body they share.
    SceneObject& mesh = engine().createObject("Mesh", &body);
    mesh.addComponent<SkinnedMeshRenderer>()->sharedMaterial = m;
    SceneObject& head = engine().createObject("Head", &body);
    head.transform().setLocalPosition({0, 1.7f, 0});
    head.addComponent<SphereCollider>()->setRadius(0.13f);
    engine().step();

    SceneView v = viewScene(engine());
    ASSERT_EQ(v.shapes.size(), 1u);
    EXPECT_EQ(v.shapes[0].kind, Shape::Kind::Sphere);
    EXPECT_EQ(v.shapes[0].color, Color(0, 1, 0));
    EXPECT_FALSE(v.shapes[0].outline);

    // A bullet mark stuck to the head, a renderer without a material, leaves its colour alone.
    engine().createObject("BulletMark", &head).addComponent<MeshRenderer>();
    // The mark hangs below the head, nearer to it than the body's mesh is, so a search that
    // stopped at the nearest renderer would lose the green.
    EXPECT_EQ(viewScene(engine()).shapes[0].color, Color(0, 1, 0));

    // The material is shared, and viewScene() reads its present values, so the outline shows
    // without another step.
    m->setFloat("_SecondOutlineWidth", 0.02f);
    EXPECT_TRUE(viewScene(engine()).shapes[0].outline);
    // A hidden mesh hides its body.
    mesh.setActive(false);
    EXPECT_TRUE(viewScene(engine()).shapes.empty());
}

TEST_F(SceneViewTest, AnEnemysWholeBodyVolumeGivesWayToItsPartsUntilItHasNone) {
    camera();
    SceneObject& body = engine().createObject("Enemy");
    body.setLayer(kIgnoreRaycastLayer);
    body.addComponent<CapsuleCollider>()->setHeight(1.8f);
    auto m = Material::make("EnemyBody");
    m->color = Color(0, 1, 0);
    engine().createObject("Mesh", &body).addComponent<SkinnedMeshRenderer>()->sharedMaterial = m;
    SceneObject& chest = engine().createObject("Chest", &body);
    chest.addComponent<BoxCollider>()->setSize({0.45f, 0.5f, 0.3f});
    engine().step();

    SceneView v = viewScene(engine());
    ASSERT_EQ(v.shapes.size(), 1u);
    EXPECT_EQ(v.shapes[0].kind, Shape::Kind::Box);
    EXPECT_EQ(v.shapes[0].color, Color(0, 1, 0));
    // Without parts to draw, the volume is what there is to see; on another layer it is a shape of
    // its own.
    chest.getComponent<BoxCollider>()->setEnabled(false);
    v = viewScene(engine());
    ASSERT_EQ(v.shapes.size(), 1u);
    EXPECT_EQ(v.shapes[0].kind, Shape::Kind::Capsule);
    chest.getComponent<BoxCollider>()->setEnabled(true);
    body.setLayer(0);
    EXPECT_EQ(viewScene(engine()).shapes.size(), 2u);
}

TEST_F(SceneViewTest, PickupsAreBoxesOfTheirKindWhereTheyLieWhileTheyAreShown) {
    camera();
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        Vec3 size;
        Color color;
    };
    const Case cases[] = {
        {"HealthPickup", [](SceneObject& o) { o.addComponent<HealthPickup>(); }, kHealthPickupSize,
         kHealthPickupColor},
        {"GrenadePickup", [](SceneObject& o) { o.addComponent<GrenadePickup>(); }, kGrenadePickupSize,
         kGrenadePickupColor},
        {"Pickup_M4", [](SceneObject& o) { o.addComponent<WeaponPickup>(); }, kGunPickupSize,
         kGunPickupColor},
    };
    for (const Case& c : cases) {
        SceneObject& o = engine().createObject(c.name);
        o.transform().setPosition({1, 0.2f, 4});
        // A trigger gives no shape, so the single box expected below can only come from the pickup
        // component. Its size is the kind's constant, not the reach of 1.
        auto* reach = o.addComponent<SphereCollider>();
        reach->setRadius(1.0f);
        reach->setTrigger(true);
        // No material is set, so the colour too has to come from the kind of pickup.
        auto* mesh = o.addComponent<MeshRenderer>();
        c.add(o);
        engine().step();
        SceneView v = viewScene(engine());
        ASSERT_EQ(v.shapes.size(), 1u) << c.name;
        EXPECT_EQ(v.shapes[0].kind, Shape::Kind::Box) << c.name;
        EXPECT_EQ(v.shapes[0].size, c.size) << c.name;
        EXPECT_EQ(v.shapes[0].color, c.color) << c.name;
        EXPECT_LT(distance(v.shapes[0].position, Vec3{1, 0.2f, 4}), 1e-5f) << c.name;
        mesh->setEnabled(false);
        EXPECT_TRUE(viewScene(engine()).shapes.empty()) << c.name << ": a hidden mesh hides it";
        // Shown again so that the next check rests on the inactive object alone. Leaving the
        // object inactive also keeps it out of the next case's count of one.
        mesh->setEnabled(true);
        o.setActive(false);
        EXPECT_TRUE(viewScene(engine()).shapes.empty()) << c.name << ": taken";
    }
}

TEST_F(SceneViewTest, ABarrelIsTheBoxAroundItsMeshStandingOnItsFootInTheExplosivesRed) {
    camera();
    buildBarrel(engine(), {2, 0, 6});
    engine().step();
    SceneView v = viewScene(engine());
    ASSERT_EQ(v.shapes.size(), 1u);
    const Shape& s = v.shapes[0];
    EXPECT_EQ(s.kind, Shape::Kind::Box);
    EXPECT_EQ(s.color, kExplosiveColor);
    // Its foot on the floor, a little under a metre across and taller than wide.
    EXPECT_NEAR(s.position.y - s.size.y * 0.5f, 0.0f, 1e-4f);
    EXPECT_NEAR(s.position.x, 2.0f, 0.05f);
    EXPECT_GT(s.size.x, 0.5f);
    EXPECT_LT(s.size.x, 1.0f);
    EXPECT_GT(s.size.y, s.size.x);
}

TEST_F(SceneViewTest, PlayingEffectsAndLitPointLightsGlow) {
    camera();
    SceneObject& gun = engine().createObject("Gun");
    auto* flash = engine().createObject("MuzzleFlash", &gun).addComponent<ParticleSystem>();
    auto* light = engine().createObject("MuzzleLight", &gun).addComponent<Light>();
    // With the light off and no particle emitted yet, both objects exist but must add nothing,
    // which gives the empty view to compare with.
    light->setEnabled(false);
    engine().step();
    EXPECT_TRUE(viewScene(engine()).shapes.empty());

    flash->emit(5);
    light->setEnabled(true);
    SceneView v = viewScene(engine());
    // One glow for the effect as a whole and one for the light: a shape for each of the five
    // particles would make six.
    ASSERT_EQ(v.shapes.size(), 2u);
    for (const Shape& s : v.shapes) EXPECT_TRUE(s.glow);
}

TEST_F(SceneViewTest, WithoutACameraOnlyTheSky) {
    // The crate would be a shape if there were a camera, so the empty list below is down to the
    // missing camera and not to an empty scene.
    box("Crate", Color(1, 0, 0), {1, 1, 1});
    engine().step();
    SceneView v = viewScene(engine());
    EXPECT_FALSE(v.hasCamera);
    EXPECT_TRUE(v.shapes.empty());
}

TEST_F(SceneViewTest, ABulletInFlightIsASmallGlowWhereItIs) {
    camera();
    SceneObject& b = engine().createObject("LastEnemyBullet");
    b.transform().setPosition({0, 1.5f, 8});
    b.addComponent<Bullet>();
    // Read without a step, so the bullet has had no frame in which to move and is still exactly
    // where it was put.
    SceneView v = viewScene(engine());
    int slugs = 0;
    for (const Shape& s : v.shapes)
        if (s.glow && s.kind == Shape::Kind::Sphere && distance(s.position, Vec3{0, 1.5f, 8}) < 1e-4f) {
            ++slugs;
            // For a sphere, size.x holds the radius, not the width.
            EXPECT_FLOAT_EQ(s.size.x, kBulletRadius);
        }
    EXPECT_EQ(slugs, 1);
    b.setActive(false);
    EXPECT_TRUE(viewScene(engine()).shapes.empty());
}

TEST_F(SceneViewTest, TheViewIsTheLastDrawnPerspectiveCamerasNotAnOverlays) {
    Camera* main = camera();
    SceneObject& overlay = engine().createObject("WeaponCamera", &main->object());
    auto* gun = overlay.addComponent<Camera>();
    // Being orthographic is what rules this camera out: while the follow camera is inactive the
    // answer is the main camera, although this one is active and has a depth of 0.5.
    gun->orthographic = true;
    gun->depth = 0.5f;
    SceneObject& follow = engine().createObject("GUICamera");
    follow.transform().setPosition({3, 2, 1});
    follow.addComponent<Camera>()->depth = 1.0f;
    follow.setActive(false);
    EXPECT_EQ(viewCamera(engine()), main);
    // Now active and perspective, with a depth of 1 above the overlay's 0.5, it takes over at
    // once, without a step.
    follow.setActive(true);
    EXPECT_EQ(viewCamera(engine()), follow.getComponent<Camera>());
    SceneView v = viewScene(engine());
    EXPECT_EQ(v.eye, (Vec3{3, 2, 1}));
    // The player's body stays unseen from the follow camera.
    for (const Shape& s : v.shapes) EXPECT_NE(s.kind, Shape::Kind::Capsule);
}

}  // namespace
}  // namespace salvo::window
