/*
 * Builds the pieces of a small AI test world and returns handles to them. Floor, walls, waypoint
 * areas and spawn points are placed first, then enemies are instantiated from a template and their
 * components collected in one struct. The player rig is built from the test guns, and the aiming
 * helper turns its camera so that the selected gun can be fired at a point. The engine owns all
 * objects, so the handles are good only as long as the objects exist.
 */
#include "ai_scene.hpp"

#include "engine/physics/collider.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "testing/test_enemy_kind.hpp"
#include "testing/test_guns.hpp"

namespace salvo::aitest {

AIKindTuning testKind() {
    return testing::testEnemyKind();
}

AITest::AITest() {
    engine().subsystem<PhysicsWorld>();
    engine().subsystem<NavigationWorld>();
}

void buildFloor(Engine& e, float halfSize) {
    SceneObject& floor = e.createObject("Floor");
    // The box is 1 m thick and centred half a metre down, which puts its top at y = 0. The default
    // halfSize of 40 gives a floor of 80 by 80 m.
    floor.transform().setPosition({0, -0.5f, 0});
    auto* box = floor.addComponent<BoxCollider>();
    box->setSize({halfSize * 2, 1, halfSize * 2});
    box->navigationStatic = true;
}

SceneObject& buildWall(Engine& e, Vec3 center, Vec3 size) {
    SceneObject& wall = e.createObject("Wall");
    wall.transform().setPosition(center);
    auto* box = wall.addComponent<BoxCollider>();
    box->setSize(size);
    box->navigationStatic = true;
    return wall;
}

WaypointArea& buildArea(Engine& e, const std::vector<Vec3>& points) {
    SceneObject& o = e.createObject("WaypointArea");
    auto* area = o.addComponent<WaypointArea>();
    int i = 0;
    // The points become children of the area, created in the order given and named Point0, Point1
    // and so on.
    for (Vec3 p : points) e.createObject("Point" + std::to_string(i++), &o).transform().setPosition(p);
    return *area;
}

SpawnPoint& buildSpawnPoint(Engine& e, Vec3 at, float yawDeg) {
    SceneObject& o = e.createObject("SpawnPoint");
    o.transform().setPositionAndRotation(at, Quat::euler(0, yawDeg, 0));
    return *o.addComponent<SpawnPoint>();
}

PlayerRigParts placePlayer(Engine& e, Vec3 at, float yawDeg) {
    PlayerRigParts rig = buildPlayerRig(e, testing::testGuns());
    rig.root->transform().setPositionAndRotation(at, Quat::euler(0, yawDeg, 0));
    return rig;
}

Enemy spawnEnemy(Engine& e, const Template& t, Vec3 at, float yawDeg) {
    Enemy en;
    en.root = e.instantiate(t, at, Quat::euler(0, yawDeg, 0));
    // A failed instantiate gives an Enemy whose pointers are all null, so check root before using
    // the others.
    if (!en.root) return en;
    en.motor = en.root->getComponent<AIMotor>();
    en.ai = en.root->getComponent<AIController>();
    en.behaviour = en.root->getComponent<BehaviourController>();
    en.shooter = en.root->getComponent<AIShooterController>();
    en.health = en.root->getComponent<AICharacterHealth>();
    en.ragdoll = en.root->getComponent<AIRagdoll>();
    return en;
}

Enemy spawnEnemy(Engine& e, const Template& t, const SpawnPoint& point) {
    // Only the yaw is passed on; any pitch or roll of the spawn point is dropped.
    return spawnEnemy(e, t, point.transform().position(), point.transform().eulerAngles().y);
}

void aimCamera(const PlayerRigParts& rig, Vec3 point) {
    Transform& cam = rig.camera->transform();
    // The point must differ from the camera's position, since a zero vector has no direction.
    cam.setRotation(Quat::lookRotation((point - cam.position()).normalized()));
}

WeaponBehaviour& playerGun(const PlayerRigParts& rig, int index) {
    // at() throws for an index outside the list instead of reading past its end.
    return *rig.weapons->getComponent<WeaponInventory>()->weapons.at(index);
}

}  // namespace salvo::aitest
