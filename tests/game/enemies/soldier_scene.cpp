/*
 * Builds the world the soldier tests run in and hands out soldiers made from the content's
 * template. The constructor loads the soldier data and turns it into that template, build() then
 * loads a scene with the ground and the player rig, and only after that can soldiers, posts and
 * walls be added. Soldiers come back as a bundle of raw pointers to components of the scene
 * object, which are valid only while that object lives.
 */
#include "soldier_scene.hpp"

#include "content/content.hpp"
#include "engine/anim/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/enemy_way_point.hpp"
#include "scenes/soldier_posts.hpp"
#include "scenes/soldier_template.hpp"
#include "testing/test_guns.hpp"

namespace salvo::soldiertest {

SoldierScene::SoldierScene() {
    engine().subsystem<PhysicsWorld>();
    engine().subsystem<NavigationWorld>();
    auto loaded = content::loadSoldier("soldier.json");
    EXPECT_TRUE(loaded.ok()) << loaded.error().text();
    // EXPECT records a failure and carries on, so the value is read behind its own check; after a
    // failed load the template is made from default data.
    if (loaded.ok()) soldierData = loaded.value();
    soldierTemplate = makeSoldierTemplate(soldierData, testing::testGuns());
}

void SoldierScene::build(const std::function<void(Engine&)>& extra) {
    loadScene([&](Engine& e) {
        SceneObject& ground = e.createObject("Ground");
        // The box is 1 m thick, so a centre at -0.5 puts its top face at y = 0.
        ground.transform().setPosition({0, -0.5f, 0});
        auto* box = ground.addComponent<BoxCollider>();
        box->setSize({120, 1, 120});
        box->navigationStatic = true;
        rig = buildPlayerRig(e, testing::testGuns());
        // Runs after `rig` is assigned, so the callback may use the player.
        if (extra) extra(e);
    });
}

// Leaves `waypoints` empty: soldier() fills it for the route it creates, while post() does not.
Soldier describe(SceneObject& root) {
    Soldier s;
    s.root = &root;
    s.ai = root.getComponent<EnemyArtificialIntelligence>();
    s.motor = root.getComponent<EnemyMotor>();
    s.shooter = root.getComponent<EnemyShooter>();
    s.agent = root.getComponent<NavigationAgent>();
    s.animator = root.getComponent<Animator>();
    return s;
}

Soldier SoldierScene::soldier(Vec3 at, std::vector<Waypoint> route, bool patrol, float yaw) {
    SceneObject* root = engine().instantiate(soldierTemplate, at, Quat::euler(0, yaw, 0));
    EXPECT_NE(root, nullptr);
    Soldier s = describe(*root);
    for (size_t i = 0; i < route.size(); ++i) {
        SceneObject& wp = engine().createObject(root->name() + "_wp" + std::to_string(i));
        wp.transform().setPosition(route[i].position);
        wp.addComponent<EnemyWayPoint>()->EnemyWayPointCommand = route[i].command;
        // The AI and the returned bundle get the same objects in route order, so a test can move
        // or inspect a point the soldier walks to.
        s.ai->WayPoints.emplace_back(&wp);
        s.waypoints.push_back(&wp);
    }
    s.ai->PatrolMode = patrol;
    return s;
}

Soldier SoldierScene::post(const content::SoldierPostSpec& p) {
    SceneObject* root = placeSoldierPost(engine(), p, soldierTemplate);
    EXPECT_NE(root, nullptr);
    return describe(*root);
}

void SoldierScene::putPlayer(Vec3 at) {
    rig.player->transform().setPosition(at);
}

SceneObject& SoldierScene::wall(Vec3 centre, Vec3 size) {
    SceneObject& w = engine().createObject("Wall");
    w.transform().setPosition(centre);
    w.addComponent<BoxCollider>()->setSize(size);
    return w;
}

// The condition is tested before each frame and once more at the deadline, so one that comes true
// in the last frame still counts. With 0 seconds no frame runs and `done` is asked once.
bool SoldierScene::runUntil(const std::function<bool()>& done, double seconds) {
    double end = engine().time().time() + seconds;
    while (engine().time().time() < end) {
        if (done()) return true;
        engine().step();
    }
    return done();
}

}  // namespace salvo::soldiertest
