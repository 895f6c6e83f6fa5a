#pragma once
// A small scene for the scripted soldiers: flat ground with its navigation mesh, the player rig at
// the origin, and soldiers from the real content's template.
#include <functional>
#include <string>
#include <vector>

#include "content/records.hpp"
#include "engine/engine.hpp"
#include "kits/shooter/player_rig.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {

class Animator;
class EnemyArtificialIntelligence;
class EnemyMotor;
class EnemyShooter;
class NavigationAgent;

namespace soldiertest {

struct Soldier {
    SceneObject* root = nullptr;
    EnemyArtificialIntelligence* ai = nullptr;
    EnemyMotor* motor = nullptr;
    EnemyShooter* shooter = nullptr;
    NavigationAgent* agent = nullptr;
    Animator* animator = nullptr;
    std::vector<SceneObject*> waypoints;
};

struct Waypoint {
    Vec3 position;
    std::string command;
};

class SoldierScene : public testing::EngineTest {
  protected:
    SoldierScene();

    // Ground, the player rig at the origin; then `extra`.
    void build(const std::function<void(Engine&)>& extra = {});
    // A soldier of the content's template at `at`, facing +z unless told, with a patrol route.
    Soldier soldier(Vec3 at, std::vector<Waypoint> route = {}, bool patrol = true, float yaw = 0);
    // A soldier placed as a post of the content places it: route, zone with its triggers.
    Soldier post(const content::SoldierPostSpec& p);
    // Moves the player's body (the camera follows on the next frame).
    void putPlayer(Vec3 at);
    SceneObject& wall(Vec3 centre, Vec3 size);
    // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
    bool runUntil(const std::function<bool()>& done, double seconds);

    content::SoldierSpec soldierData;
    Template soldierTemplate;
    PlayerRigParts rig;
};

Soldier describe(SceneObject& root);

}  // namespace soldiertest
}  // namespace salvo
