#pragma once
// A small test scene for the AI kit: a walkable floor, walls, the player rig, waypoint areas,
// spawn points and enemies from the kit's template.
#include <vector>

#include "engine/engine.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/ai_ragdoll.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/ai/behaviour_controller.hpp"
#include "kits/ai/damage_receiver.hpp"
#include "kits/ai/enemy_template.hpp"
#include "kits/ai/spawn_point.hpp"
#include "kits/ai/waypoint_area.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo::aitest {

// A kind with round numbers, so a test can reason about what it sees.
AIKindTuning testKind();

void buildFloor(Engine& e, float halfSize = 40.0f);
SceneObject& buildWall(Engine& e, Vec3 center, Vec3 size);
WaypointArea& buildArea(Engine& e, const std::vector<Vec3>& points);
SpawnPoint& buildSpawnPoint(Engine& e, Vec3 at, float yawDeg = 0);

// The player rig standing at `at`, looking along `yawDeg`.
PlayerRigParts placePlayer(Engine& e, Vec3 at, float yawDeg);

// The parts of one enemy a test looks at.
struct Enemy {
    SceneObject* root = nullptr;
    AIMotor* motor = nullptr;
    AIController* ai = nullptr;
    BehaviourController* behaviour = nullptr;
    AIShooterController* shooter = nullptr;
    AICharacterHealth* health = nullptr;
    AIRagdoll* ragdoll = nullptr;
    SceneObject* part(const char* name) const { return root->findChild(name); }
};
Enemy spawnEnemy(Engine& e, const Template& t, Vec3 at, float yawDeg = 0);
Enemy spawnEnemy(Engine& e, const Template& t, const SpawnPoint& point);

// Turns the camera to look at a world point (the weapon fires along the camera's forward).
void aimCamera(const PlayerRigParts& rig, Vec3 point);
// The player's gun with the most damage per shot... the M4 of the store (weapon 1).
WeaponBehaviour& playerGun(const PlayerRigParts& rig, int index = 1);

class AITest : public testing::EngineTest {
  protected:
    AITest();
};

}  // namespace salvo::aitest
