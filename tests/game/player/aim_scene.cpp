/*
 * Builds the scene that the aim assist and automatic fire tests share, and gives them exact
 * control of the view. A test calls build first, since it fills the player pointers that the view
 * helpers use; enemies are spawned into the loaded scene afterwards. The view helpers write the
 * look control's angles and the camera pivot together, so both agree when the next frame starts.
 * Angles are in degrees throughout, with yaw measured from +z towards +x.
 */
#include "aim_scene.hpp"

#include <cmath>

#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scalar.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/chest_checker.hpp"
#include "game/player/input_control.hpp"
#include "game/player/mission_player.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/ai/enemy_template.hpp"
#include "testing/test_enemy_kind.hpp"
#include "testing/test_guns.hpp"

namespace salvo::aimtest {

AimScene::AimScene() {
    engine().subsystem<PhysicsWorld>();
    engine().subsystem<NavigationWorld>();
}

void AimScene::build(const std::function<void(Engine&)>& extra) {
    // The first-run look sensitivity: the sights keep the look gain at it.
    engine().prefs().setFloat(pref_keys::Sensitivity, 0.3f);
    // The sensitivity is stored before the load, so it is in place when the player's components
    // are created. The extra objects come last and can rely on the ground and the player being
    // there.
    loadScene([&](Engine& e) {
        SceneObject& ground = e.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        auto* box = ground.addComponent<BoxCollider>();
        box->setSize({80, 1, 80});
        box->navigationStatic = true;

        MissionPlayer player = buildMissionPlayer(e, testing::testGuns());
        rig = player.rig;
        input = player.input;
        look = player.look;
        aim = player.aim;
        fire = player.fire;
        if (extra) extra(e);
    });
    touch().setSource(nullptr);
}

Enemy AimScene::spawnEnemy(Vec3 at, const std::string& gunItem) {
    Template t = makeEnemyTemplate(testing::testEnemyKind("Soldier", gunItem),
                                   [](SceneObject& chest) { chest.addComponent<ChestChecker>(); });
    Vec3 toPlayer = Vec3{0, 0, 0} - at;
    // The arguments are x before z because yaw is measured from +z. An enemy at {0, 0, 3.5} gets
    // atan2(0, -3.5), 180 degrees, and so faces the origin.
    float yaw = std::atan2(toPlayer.x, toPlayer.z) * scalar::kRad2Deg;
    Enemy en;
    en.root = engine().instantiate(t, at, Quat::euler(0, yaw, 0));
    // A failed spawn returns with every pointer null.
    if (!en.root) return en;
    en.chest = en.root->findChild("Chest");
    en.shooter = en.root->getComponent<AIShooterController>();
    en.health = en.root->getComponent<AICharacterHealth>();
    return en;
}

void AimScene::setView(float yawDeg, float pitchDeg) {
    look->rotationX = yawDeg;
    look->rotationY = pitchDeg;
    // Pitch turns about the negative right axis, which makes a positive pitch look up.
    rig.cameraPivot->transform().setRotation(look->originalRotation * Quat::angleAxis(yawDeg, Vec3::up()) *
                                             Quat::angleAxis(pitchDeg, -Vec3::right()));
}

void AimScene::viewAt(Vec3 point, float yawOffsetDeg, float pitchOffsetDeg) {
    Vec3 d = point - eye();
    float yaw = std::atan2(d.x, d.z) * scalar::kRad2Deg;
    // The height is set against the horizontal distance, so the pitch does not depend on the yaw.
    float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * scalar::kRad2Deg;
    setView(yaw + yawOffsetDeg, pitch + pitchOffsetDeg);
}

float AimScene::viewErrorDeg(Vec3 point) const {
    return angleBetween(rig.camera->transform().forward(), point - eye());
}

Vec3 AimScene::eye() const {
    return rig.camera->transform().position();
}

void AimScene::settle() {
    setView(0, 80);
    engine().runSeconds(1.2);
}

}  // namespace salvo::aimtest
