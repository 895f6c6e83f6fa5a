#pragma once
// The mission content as plain data: enemy kinds, scene layouts and mission records. Scene builders turn
// these into scene objects; nothing here touches the engine's scenes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quat.hpp"
#include "engine/vec.hpp"

namespace salvo::content {

// Tuning of one kind of spawned enemy, read by the AI kit. Units: m, m/s, degrees, seconds, hit points.
struct EnemyKind {
    std::string name;
    float health = 100;
    float walkSpeed = 1.5f;
    float runSpeed = 3.5f;
    float sightRange = 30;
    float fieldOfView = 110;  // full cone
    float attackRange = 30;   // no shots beyond it
    float fireRate = 2;       // shots per second
    float damage = 7;         // per hit on the player
    float nearRange = 5;      // hitChanceNear holds up to here
    float hitChanceNear = 0.4f;
    float hitChanceFar = 0.1f;  // at attackRange
    float reactionTime = 1;     // first sight to first shot
    std::string gunItem;        // gun pickup the enemy carries; automatic fire reads its name

    // Falls linearly from hitChanceNear at nearRange to hitChanceFar at attackRange; 0 beyond attackRange.
    float hitChance(float distance) const;
    // Expected hit points per second on the player at that distance while firing.
    float damagePerSecond(float distance) const { return fireRate * damage * hitChance(distance); }
};

struct SpawnPointSpec {
    std::string name;
    Vec3 position;
};

// Patrol points, in order.
struct WaypointAreaSpec {
    std::string name;
    std::vector<Vec3> points;
};

enum class BoxKind { Cover, Wall, Perimeter };

// A solid box standing in the scene. position is its centre, size its full extent, yaw turns it right about
// y.
struct BoxSpec {
    std::string name;
    BoxKind kind = BoxKind::Cover;
    Vec3 position;
    Vec3 size = Vec3::one();
    float yaw = 0;

    Quat rotation() const { return Quat::euler(0, yaw, 0); }
    float bottom() const { return position.y - size.y * 0.5f; }
    float top() const { return position.y + size.y * 0.5f; }
    // Horizontal distance from p to the box's footprint; 0 when p is above or inside it.
    float footprintDistance(Vec3 p) const;
};

struct StartPose {
    std::string name;
    Vec3 position;
    Vec3 rotation;  // Euler degrees; y is the yaw, positive turning right
};

// Ambient moving object (the subway train): runs along path at speed, waits pause seconds at each end.
struct TrainSpec {
    std::string name;
    Vec3 size;
    std::vector<Vec3> path;
    float speed = 10;
    bool loop = true;
    float pause = 0;
    std::string sound;  // audio clip name
};

// A scripted soldier's post in a scene: where it stands, the route it walks with the command of each
// waypoint, the combat zone whose triggers wake it and tell it the player is in shooting range, and
// the missions of the scene it appears in.
struct WaypointCommandSpec {
    Vec3 position;
    std::string command;  // empty: orders nothing
};

struct BoxVolumeSpec {
    Vec3 position;  // relative to the zone
    Vec3 size;
};

struct CombatZoneSpec {
    Vec3 position;
    std::vector<BoxVolumeSpec> triggers;
};

struct SoldierPostSpec {
    std::string name;  // the soldier's object name, unique in the scene
    std::vector<int> missions;
    Vec3 position;
    float yaw = 0;
    bool patrol = false;  // starts walking its route by itself
    int startIndex = 0;
    bool phone = false;
    bool lastEnemy = false;        // its death by a bullet is shown by the last-enemy bullet
    bool deadReplacement = false;  // it dies into a pre-made dead body instead of a ragdoll
    std::vector<WaypointCommandSpec> waypoints;
    CombatZoneSpec zone;

    bool inMission(int n) const;
};

struct EnvironmentSpec {
    Vec3 sky{0.5f, 0.6f, 0.7f};
    Vec3 light{1, 1, 1};
    float lightIntensity = 1;
    Vec3 fog{0.7f, 0.7f, 0.7f};
    float fogDensity = 0;
};

struct GroundSpec {
    Vec2 size{100, 100};  // x by z, centred on the origin
    float y = 0;          // top face
    float thickness = 1;
    std::string material;
};

// Something placed on the floor by name: an explosive barrel or a pickup.
struct PlacedItem {
    std::string name;
    Vec3 position;  // on the floor
};

struct SceneLayout {
    std::string file;  // the layout file it came from
    std::string name;
    int buildIndex = 0;
    GroundSpec ground;
    float perimeterHeight = 5;
    float perimeterThickness = 1;  // the walls are centred on the ground's edges
    // The authored boxes in file order, then the four perimeter walls.
    std::vector<BoxSpec> boxes;
    BoxSpec killVolume;
    std::vector<StartPose> starts;
    std::vector<SpawnPointSpec> spawnPoints;
    std::vector<WaypointAreaSpec> waypointAreas;
    std::optional<TrainSpec> train;
    EnvironmentSpec environment;
    std::vector<SoldierPostSpec> soldierPosts;
    std::vector<PlacedItem> barrels;
    std::vector<PlacedItem> healthPickups;
    std::vector<PlacedItem> grenadePickups;
    // The guns dead enemies leave, in drop order, by their store names.
    std::vector<std::string> gunToSpawn;

    const StartPose* start(std::string_view name) const;
    const SpawnPointSpec* spawnPoint(std::string_view name) const;
    const WaypointAreaSpec* waypointArea(std::string_view name) const;
    int spawnPointIndex(std::string_view name) const;    // -1 when absent
    int waypointAreaIndex(std::string_view name) const;  // -1 when absent

    // Half extents of the walkable floor inside the perimeter walls.
    float innerHalfX() const { return ground.size.x * 0.5f - perimeterThickness * 0.5f; }
    float innerHalfZ() const { return ground.size.y * 0.5f - perimeterThickness * 0.5f; }
    // Horizontal room around p: distance to the nearest perimeter face or box footprint, negative outside the
    // perimeter, 0 inside a box. *nearest names what limits it.
    float clearance(Vec3 p, std::string* nearest = nullptr) const;
};

// One state of an animator asset: its clip's length, looping, and the operations its marks call.
struct ClipEventSpec {
    float time = 0;
    std::string operation;
};

struct AnimatorStateSpec {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<ClipEventSpec> events;
};

// A trigger transition (from empty: from any state) or, without a trigger, a clip-end transition.
struct AnimatorTransitionSpec {
    std::string from;
    std::string to;
    std::string trigger;
    float exitTime = 1;
};

struct AnimatorSpec {
    std::string name;
    std::string defaultState;
    std::vector<std::string> triggers;
    std::vector<AnimatorStateSpec> states;
    std::vector<AnimatorTransitionSpec> transitions;
};

enum class PartShape { Box, Sphere, Capsule };

struct BodyPartSpec {
    std::string name;
    PartShape shape = PartShape::Box;
    Vec3 position;            // on the soldier
    Vec3 size = Vec3::one();  // box extent; x is the radius and y the height of the others
    float mass = 1;
    float damageMultiplier = 1;  // on the player's hits
};

struct PoseMarkerSpec {
    Vec3 position;
    Vec3 rotation;  // Euler degrees
};

// The scripted soldier's template: body, gun, eyes, agent, shooter and animator.
struct SoldierSpec {
    std::string name;
    int bodyLayer = 9;
    std::vector<BodyPartSpec> parts;
    float walkSpeed = 1;
    float runSpeed = 2.1f;
    float stoppingDistance = 0.5f;
    float acceleration = 8;
    float agentRadius = 0.35f;
    PoseMarkerSpec idleGun, walkingGun, shootingGun, runGun;
    Vec3 muzzle;  // on the gun, pointing along the gun's forward axis
    std::vector<int> shotLayers;
    int totalBullets = 10;
    float damage = 10;
    std::string shotSound;
    float radarRange = 30;
    float eyeHeight = 1.6f;
    std::vector<float> eyeYaws;  // eleven, far left to far right
    Vec3 phone;
    AnimatorSpec animator;
    float hitPoints = 100;
    float attackForce = 2.75f;
    bool removeBody = true;
    float bodyStayTime = 15;
    float gunStayTime = -1;
    std::string dieSound;
    std::string headShotSound;
    int gunPickup = 0;  // the store gun the dropped pickup gives
};

// One spawn record of a mission (the `EnemyData` of the mission controller). Scene builders bind the record's
// `onDead` to `SpawnEnemyDeath` with the record's own `name`, so every death brings a replacement of this
// kind while kills are still needed.
struct EnemySpawnSpec {
    static constexpr std::string_view kOnDeadCall = "SpawnEnemyDeath";

    std::string name;  // unique within the mission; the spawned enemy's object name
    std::string kind;
    int kindIndex = -1;  // into ContentSet::kinds / the kinds given to loadMissions
    std::vector<std::string> spawnPoints;
    std::vector<int> spawnPointIndices;  // into the scene's spawnPoints, same order
    std::string waypointArea;            // empty: none
    int waypointAreaIndex = -1;
    int maxQuantity = 1;  // informative only
};

// One mission record (the `Level` of the mission controller).
struct MissionSpec {
    int number = 0;
    std::string levelName;  // "Level" + number
    int buildIndex = 0;     // the scene it is played in
    std::string startName;  // the scene's start pose it uses; empty when the pose is given outright
    Vec3 playerPosition;
    Vec3 playerRotation;
    std::vector<EnemySpawnSpec> enemies;
    int enemyInStart = 0;
    int totalEnemiesInLevel = 1;
};

}  // namespace salvo::content
