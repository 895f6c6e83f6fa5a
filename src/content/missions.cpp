/*
 * Turns the missions file into 45 checked MissionSpec records in which names are already resolved
 * to indices. loadMissions walks the list, reads each level name first and hands the record to
 * readMission, which finds the scene's layout, settles the player's pose and calls readSpawn for
 * each enemy. The kinds and layouts must be loaded beforehand, since names are looked up in them.
 * The first fault thrown stops the load and comes back as one LoadError, so no partial list is
 * returned.
 */
#include <algorithm>
#include <map>

#include "content/content.hpp"
#include "content/json_node.hpp"

namespace salvo::content {

using detail::Fault;
using detail::Node;

namespace {

std::string kindList(const std::vector<EnemyKind>& kinds) {
    std::string out;
    for (const auto& k : kinds) out += (out.empty() ? "" : ", ") + k.name;
    return out;
}

EnemySpawnSpec readSpawn(const Node& n, const std::vector<EnemyKind>& kinds, const SceneLayout& scene) {
    n.expectObject({"name", "kind", "spawnPoints", "waypointArea", "maxQuantity"});
    EnemySpawnSpec e;
    e.name = n.field("name").text();
    Node kind = n.field("kind");
    e.kind = kind.text();
    // kindIndex starts at -1 and stays there when no name matches; should two kinds share a name,
    // the later one wins.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].name == e.kind) e.kindIndex = static_cast<int>(i);
    if (e.kindIndex < 0)
        kind.fail("unknown template '" + e.kind + "' (the enemy kinds are " + kindList(kinds) + ")");
    // A record without a spawn point can never bring an enemy, so its mission could never be completed.
    Node points = n.field("spawnPoints");
    size_t count = points.array(1);
    for (size_t i = 0; i < count; ++i) {
        Node p = points.element(i);
        std::string name = p.text();
        int index = scene.spawnPointIndex(name);
        if (index < 0)
            p.fail("names spawn point '" + name + "', which scene '" + scene.name + "' does not have");
        // Name and index are pushed together so that both lists stay in step; a repeated name is
        // kept and gives that point two entries.
        e.spawnPoints.push_back(std::move(name));
        e.spawnPointIndices.push_back(index);
    }
    if (auto area = n.optionalField("waypointArea")) {
        e.waypointArea = area->text();
        e.waypointAreaIndex = scene.waypointAreaIndex(e.waypointArea);
        if (e.waypointAreaIndex < 0)
            area->fail("names waypoint area '" + e.waypointArea + "', which scene '" + scene.name +
                       "' does not have");
    }
    if (auto q = n.optionalField("maxQuantity")) e.maxQuantity = q->integer(0, 1000000);
    return e;
}

MissionSpec readMission(const Node& n, int number, const std::vector<EnemyKind>& kinds,
                        const std::vector<SceneLayout>& layouts) {
    n.expectObject({"levelName", "scene", "start", "playerPosition", "playerRotation", "enemies",
                    "enemyInStart", "totalEnemiesInLevel"});
    MissionSpec m;
    m.number = number;
    m.levelName = "Level" + std::to_string(number);
    // The scene follows from the number alone; the optional "scene" field only confirms it, and a
    // differing name is refused.
    m.buildIndex = missionScene(number);
    std::string sceneNameText(environmentSceneName(m.buildIndex));
    if (auto scene = n.optionalField("scene")) {
        std::string named = scene->text();
        if (named != sceneNameText)
            scene->fail("mission " + std::to_string(number) + " is played in '" + sceneNameText +
                        "' (build index " + std::to_string(m.buildIndex) + "), not '" + named + "'");
    }
    // A layout is matched by build index, not by its place in the list, so the caller may pass the
    // layouts in any order.
    auto layout = std::find_if(layouts.begin(), layouts.end(),
                               [&](const SceneLayout& l) { return l.buildIndex == m.buildIndex; });
    if (layout == layouts.end())
        n.fail("its scene '" + sceneNameText + "' (build index " + std::to_string(m.buildIndex) +
               ") has no layout loaded");
    const SceneLayout& scene = *layout;

    auto position = n.optionalField("playerPosition");
    auto rotation = n.optionalField("playerRotation");
    // Without a named start both explicit fields are required. With one, either field may replace
    // its half of the pose, for example a new rotation at the named position.
    if (auto start = n.optionalField("start")) {
        m.startName = start->text();
        const StartPose* pose = scene.start(m.startName);
        if (!pose)
            start->fail("names start pose '" + m.startName + "', which scene '" + scene.name +
                        "' does not have");
        m.playerPosition = pose->position;
        m.playerRotation = pose->rotation;
    } else if (!position || !rotation) {
        n.field(position ? "playerRotation" : "playerPosition");  // reports the missing one
    }
    // An explicit pose overrides the named start.
    if (position) {
        m.playerPosition = detail::vec3(*position);
        std::string nearest;
        // Only an explicit position is measured here, since loadSceneLayout has already checked
        // the named starts. With kPointClearance at 1, room of 0.4 is too close and room of -0.2
        // is outside the walls.
        float room = scene.clearance(m.playerPosition, &nearest);
        if (room < kPointClearance)
            position->fail(room < 0 ? "lies outside the perimeter walls of scene '" + scene.name + "'"
                                    : "is too close to " + nearest + " of scene '" + scene.name + "'");
    }
    if (rotation) m.playerRotation = detail::vec3(*rotation);

    Node enemies = n.field("enemies");
    size_t count = enemies.array(1);
    for (size_t i = 0; i < count; ++i) {
        Node e = enemies.element(i);
        m.enemies.push_back(readSpawn(e, kinds, scene));
        // The bound k + 1 < size leaves out the record just added, which would otherwise match
        // itself.
        for (size_t k = 0; k + 1 < m.enemies.size(); ++k)
            if (m.enemies[k].name == m.enemies.back().name)
                e.field("name").fail("'" + m.enemies.back().name + "' is already the name of enemies[" +
                                     std::to_string(k) + "]; a dead enemy is traced to its record by name");
    }
    // One enemy per record at the start; replacements come only from deaths, so none at the start means none
    // ever.
    m.enemyInStart = n.field("enemyInStart").integer(1, static_cast<int>(m.enemies.size()));
    m.totalEnemiesInLevel = n.field("totalEnemiesInLevel").integer(1, 100000);
    return m;
}

}  // namespace

Loaded<std::vector<MissionSpec>> loadMissions(std::string_view path, const std::vector<EnemyKind>& kinds,
                                              const std::vector<SceneLayout>& layouts,
                                              const std::filesystem::path& root) {
    auto parsed = detail::parseContentFile(path, root, "missions");
    if (!parsed) return parsed.error();
    const std::string& file = parsed.value().file;
    // Keyed by number, the map yields ascending missions whatever their order in the file;
    // firstIndex remembers list positions for the duplicate message.
    std::map<int, MissionSpec> byNumber;
    std::map<int, size_t> firstIndex;
    try {
        Node top(parsed.value().json, "");
        top.expectObject({"missions", "progression"});
        Node list = top.field("missions");
        size_t count = list.array(1);
        for (size_t i = 0; i < count; ++i) {
            Node item = list.element(i);
            std::string owner = "missions[" + std::to_string(i) + "]";
            try {
                // A fresh Node with an empty path makes field names relative to the record, while
                // owner says which record it is.
                Node local(item.raw(), "");
                local.expectObject({"levelName", "scene", "start", "playerPosition", "playerRotation",
                                    "enemies", "enemyInStart", "totalEnemiesInLevel"});
                Node nameNode = local.field("levelName");
                std::string levelName = nameNode.text();
                int number = missionNumber(levelName);
                if (number == 0)
                    nameNode.fail("'" + levelName +
                                  "' is not 'Level' followed by a mission number from 1 to " +
                                  std::to_string(kMissionCount));
                // From here on a fault names the mission, such as Level12, rather than its list
                // position.
                owner = levelName;
                if (auto seen = firstIndex.find(number); seen != firstIndex.end())
                    nameNode.fail("the mission appears twice (first as missions[" +
                                  std::to_string(seen->second) + "])");
                firstIndex[number] = i;
                byNumber[number] = readMission(local, number, kinds, layouts);
            } catch (Fault& f) {
                // The catch is by reference, so the plain throw passes on the same fault with its
                // owner filled in.
                if (f.owner.empty()) f.owner = owner;
                throw;
            }
        }
        // Numbers are already limited to 1..45 and unique, so passing this loop means exactly one
        // record per mission.
        for (int n = 1; n <= kMissionCount; ++n)
            if (!byNumber.count(n))
                throw Fault{"Level" + std::to_string(n), "",
                            "has no record; every mission from Level1 to Level" +
                                std::to_string(kMissionCount) + " needs one"};
    } catch (const Fault& f) {
        return LoadError{file, f.owner, f.field, f.message};
    } catch (const std::exception& e) {
        return LoadError{file, "", "", std::string("cannot be read: ") + e.what()};
    }
    std::vector<MissionSpec> out;
    for (auto& [n, m] : byNumber) out.push_back(std::move(m));
    return out;
}

}  // namespace salvo::content
