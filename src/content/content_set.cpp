/*
 * Assembles the content from its fixed files and estimates how hard a mission is. Loading stops at
 * the first error and returns it, so a caller gets a complete set or none. Kinds and scenes are
 * loaded before the missions, which are checked against both. The lookups scan the vectors and
 * hand out pointers into them.
 */
#include <algorithm>
#include <cmath>

#include "content/content.hpp"

namespace salvo::content {

// The pointer refers into kinds, so it lasts no longer than the set and is lost if the vector
// reallocates. The other lookups follow the same rule.
const EnemyKind* ContentSet::kind(std::string_view name) const {
    for (const auto& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

const SceneLayout* ContentSet::scene(int buildIndex) const {
    for (const auto& s : scenes)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

const MissionSpec* ContentSet::mission(int n) const {
    for (const auto& m : missions)
        if (m.number == n) return &m;
    return nullptr;
}

std::vector<const MissionSpec*> ContentSet::missionsOf(int buildIndex) const {
    std::vector<const MissionSpec*> out;
    for (const auto& m : missions)
        if (m.buildIndex == buildIndex) out.push_back(&m);
    return out;
}

Loaded<ContentSet> loadContentSet(const std::filesystem::path& root) {
    ContentSet set;
    set.root = root;
    auto kinds = loadEnemyKinds("enemy_kinds.json", root);
    if (!kinds) return kinds.error();
    set.kinds = std::move(kinds.value());
    auto soldier = loadSoldier("soldier.json", root);
    if (!soldier) return soldier.error();
    set.soldier = std::move(soldier.value());
    // The order of the files matters: the expected build index is derived from the number of
    // scenes stored so far, so the third file must hold index 4.
    for (const char* file : {"scenes/dust.json", "scenes/snow.json", "scenes/subway.json"}) {
        auto layout = loadSceneLayout(file, root);
        if (!layout) return layout.error();
        // The files are fixed per scene, so a layout claiming another scene's index is a copy-paste slip.
        int expected = kDustScene + static_cast<int>(set.scenes.size());
        if (layout.value().buildIndex != expected)
            return LoadError{file, "scene '" + layout.value().name + "'", "buildIndex",
                             "this file holds the scene of build index " + std::to_string(expected) + " ('" +
                                 std::string(environmentSceneName(expected)) + "')"};
        const SceneLayout& l = layout.value();
        // A soldier post may name only missions played in its own scene. Mission 4 is fine in
        // dust.json, while mission 5 belongs to snow and is refused with the exact post and entry.
        for (size_t i = 0; i < l.soldierPosts.size(); ++i)
            for (size_t k = 0; k < l.soldierPosts[i].missions.size(); ++k)
                if (int m = l.soldierPosts[i].missions[k]; missionSceneIndex(m) != l.buildIndex)
                    return LoadError{
                        file, "scene '" + l.name + "'",
                        "soldierPosts[" + std::to_string(i) + "].missions[" + std::to_string(k) + "]",
                        "mission " + std::to_string(m) + " is played in the scene '" +
                            std::string(environmentSceneName(missionSceneIndex(m))) + "', not here"};
        // l refers to the layout moved from here, so it must not be used after this line.
        set.scenes.push_back(std::move(layout.value()));
    }
    auto missions = loadMissions("missions.json", set.kinds, set.scenes, root);
    if (!missions) return missions.error();
    set.missions = std::move(missions.value());
    auto guns = loadGunCatalogue("guns.json", root);
    if (!guns) return guns.error();
    set.guns = std::move(guns.value());
    return set;
}

MissionDifficulty assessMission(const MissionSpec& mission, const std::vector<EnemyKind>& kinds) {
    MissionDifficulty d;
    // Only the enemies present at the start count, capped by the length of the list so the loop
    // stays inside it.
    int atOnce = std::min<int>(mission.enemyInStart, static_cast<int>(mission.enemies.size()));
    // Returning zeros here also keeps atOnce out of the division and the power below when it is 0.
    if (atOnce <= 0) return d;
    float health = 0;
    for (int i = 0; i < atOnce; ++i) {
        int k = mission.enemies[i].kindIndex;
        // An unknown kind adds nothing but still counts in atOnce, which lowers the mean health.
        if (k < 0 || k >= static_cast<int>(kinds.size())) continue;
        d.pressure += kinds[k].damagePerSecond(kReferenceRange);
        health += kinds[k].health;
    }
    d.meanHealth = health / atOnce;
    float kills = static_cast<float>(mission.totalEnemiesInLevel);
    d.threat = d.pressure * kills * d.meanHealth / 1000.0f;
    // Search time shrinks as more enemies come at once; a planning model, not a simulation.
    float search = 14.0f / std::pow(static_cast<float>(atOnce), 0.6f);
    // For 6 kills of mean health 120, one enemy at a time: 15 + 6 * (120 / 120 + 14) = 105
    // seconds. With four at once the search drops to about 6.1 seconds a kill.
    d.estimatedSeconds = 15.0f + kills * (d.meanHealth / kPlayerDamagePerSecond + search);
    return d;
}

}  // namespace salvo::content
