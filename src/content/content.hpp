#pragma once
// Loading the mission content from the content root. Every path given here is relative to the root and may
// not leave it. Failures come back as a LoadError naming the file, the record and the field; nothing throws.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/guns.hpp"
#include "content/records.hpp"
#include "content/result.hpp"
#include "engine/content_path.hpp"
#include "game/progress/missions.hpp"

namespace salvo::content {

// Spawn points, waypoints and start poses keep this much room from walls and boxes.
inline constexpr float kPointClearance = 1.0f;

// Build index of the scene mission n is played in; -1 when n is not a mission number.
int missionScene(int n);
// The 15 missions of a scene, ascending; empty for anything but an environment scene.
std::vector<int> scenesMissions(int buildIndex);
// 1..45 for "Level1".."Level45" (no leading zeros); 0 otherwise.
int missionNumber(std::string_view levelName);

using salvo::contentRoot;

// The file behind a path relative to the root (checkContentPath), as a load result.
Loaded<std::filesystem::path> resolveContentPath(std::string_view relative,
                                                 const std::filesystem::path& root = contentRoot());

Loaded<std::vector<EnemyKind>> loadEnemyKinds(std::string_view path,
                                              const std::filesystem::path& root = contentRoot());
Loaded<SceneLayout> loadSceneLayout(std::string_view path, const std::filesystem::path& root = contentRoot());
// Checks every record against the kinds and the layout of its scene; returns missions 1..45 in order.
Loaded<std::vector<MissionSpec>> loadMissions(std::string_view path, const std::vector<EnemyKind>& kinds,
                                              const std::vector<SceneLayout>& layouts,
                                              const std::filesystem::path& root = contentRoot());

Loaded<SoldierSpec> loadSoldier(std::string_view path, const std::filesystem::path& root = contentRoot());

struct ContentSet {
    std::filesystem::path root;
    std::vector<EnemyKind> kinds;
    SoldierSpec soldier;
    std::vector<SceneLayout> scenes;    // build indices 2, 3, 4 in order
    std::vector<MissionSpec> missions;  // missions 1..45 in order
    GunCatalogue guns;                  // the store's guns, in store order

    const EnemyKind* kind(std::string_view name) const;
    const SceneLayout* scene(int buildIndex) const;
    const MissionSpec* mission(int n) const;
    // The records a scene holds (its `levelsList`): its 15 missions in ascending order.
    std::vector<const MissionSpec*> missionsOf(int buildIndex) const;
};

// The fixed file set: enemy_kinds.json, soldier.json, scenes/dust.json, scenes/snow.json,
// scenes/subway.json, missions.json, guns.json.
Loaded<ContentSet> loadContentSet(const std::filesystem::path& root = contentRoot());

// The measures the campaign's difficulty curve is planned with (documented in missions.json).
inline constexpr float kReferenceRange = 20.0f;          // m: a typical firefight distance
inline constexpr float kPlayerDamagePerSecond = 120.0f;  // a competent player's hits while firing

struct MissionDifficulty {
    float pressure = 0;    // hit points per second the enemies at once deal at the reference range
    float meanHealth = 0;  // of the enemies at once
    float threat = 0;      // pressure x kills x mean health / 1000
    float estimatedSeconds = 0;
};
MissionDifficulty assessMission(const MissionSpec& mission, const std::vector<EnemyKind>& kinds);

}  // namespace salvo::content
