// The shipped content: it loads, every mission sits in its scene, the geometry is playable and the campaign
// gets harder as it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "content/content.hpp"

namespace salvo::content {
namespace {

// Loads the content set once per process and hands the same read-only object to the tests, which
// hold it to fixed limits and check its tables against each other: missions to scenes, spawn
// points to start positions, one mission's difficulty to the next. Only the load is cached, so a
// failed load is reported again in each test that calls this, and the empty set it returns keeps
// the reference valid. For reachability, Walkable turns a scene into a grid of open cells and
// floods it from a mission's start.
const ContentSet& content() {
    static const Loaded<ContentSet> loaded = loadContentSet();
    if (!loaded) ADD_FAILURE() << loaded.error().text();
    static const ContentSet empty;
    return loaded ? loaded.value() : empty;
}

// Leaves y out, so a difference in height does not count: from (0, 5, 0) to (3, 0, 4) is 5.
float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(MissionScenes, MissionNumbersMapToTheirScenes) {
    struct Case {
        int mission, buildIndex;
    };
    // Missions go round the three scenes in turn, so a valid n gives (n - 1) % 3 + 2: mission 44
    // gives 43 % 3 + 2 = 3. The last three cases lie outside the campaign and must give -1. The
    // formula alone would turn 0 into 1, since the remainder of a negative number is negative in
    // C++.
    for (auto [n, bi] : {Case{1, 2},
                         {2, 3},
                         {3, 4},
                         {4, 2},
                         {7, 2},
                         {8, 3},
                         {12, 4},
                         {13, 2},
                         {44, 3},
                         {45, 4},
                         {0, -1},
                         {46, -1},
                         {-3, -1}})
        EXPECT_EQ(missionScene(n), bi) << n;
    EXPECT_EQ(environmentSceneName(2), "Dust");
    EXPECT_EQ(environmentSceneName(3), "Snow");
    EXPECT_EQ(environmentSceneName(4), "Subway");
    EXPECT_EQ(environmentSceneName(1), "");

    // Three lists of 15 that together hold 45 different numbers cannot share a mission. The set
    // drops repeats, so one mission listed under two scenes would leave it short.
    std::set<int> all;
    for (int bi = 2; bi <= 4; ++bi) {
        auto list = scenesMissions(bi);
        ASSERT_EQ(list.size(), 15u) << bi;
        // The lists start one apart: scene 2 with mission 1, scene 3 with mission 2, scene 4 with
        // mission 3.
        EXPECT_EQ(list.front(), bi - 1);
        for (int n : list) {
            EXPECT_EQ(missionScene(n), bi) << n;
            all.insert(n);
        }
    }
    EXPECT_EQ(all.size(), 45u);
    EXPECT_TRUE(scenesMissions(1).empty());
    EXPECT_TRUE(scenesMissions(5).empty());

    // A mission has exactly one spelling: "Level" in that case, then its number with no leading
    // zero and nothing after it. Everything else gives 0, which cannot be mistaken for a mission
    // because they count from 1. "Level07" is refused although mission 7 exists.
    for (auto [name, n] : std::initializer_list<std::pair<const char*, int>>{{"Level1", 1},
                                                                             {"Level45", 45},
                                                                             {"Level46", 0},
                                                                             {"Level0", 0},
                                                                             {"Level07", 0},
                                                                             {"level3", 0},
                                                                             {"Level", 0},
                                                                             {"Level3x", 0},
                                                                             {"Level123", 0}})
        EXPECT_EQ(missionNumber(name), n) << name;
}

TEST(RealContent, LoadsWholeWithEveryMissionReachableInItsScene) {
    const auto& c = content();
    // Asserts rather than expects: after a failed load the set is empty, and the lookups below
    // would have nothing to work on.
    ASSERT_EQ(c.missions.size(), 45u);
    ASSERT_EQ(c.scenes.size(), 3u);
    for (int bi = 2; bi <= 4; ++bi) {
        const SceneLayout* scene = c.scene(bi);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name, environmentSceneName(bi));
        auto records = c.missionsOf(bi);
        ASSERT_EQ(records.size(), 15u) << scene->name;
        for (int n : scenesMissions(bi)) {
            // The mission controller's lookup: the first record of the scene named "Level" + n.
            std::string wanted = "Level" + std::to_string(n);
            // Counts all matches instead of stopping at the first. A second record with the same
            // name would never be found by a lookup that takes the first one, so a duplicate has
            // to fail here.
            auto hits = std::count_if(records.begin(), records.end(),
                                      [&](const MissionSpec* m) { return m->levelName == wanted; });
            EXPECT_EQ(hits, 1) << wanted << " in " << scene->name;
        }
    }
    for (int n = 1; n <= kMissionCount; ++n) {
        const MissionSpec* m = c.mission(n);
        ASSERT_NE(m, nullptr) << n;
        EXPECT_EQ(m->levelName, "Level" + std::to_string(n));
        EXPECT_EQ(m->buildIndex, missionScene(n));
        // The opening group is at least one enemy and never more than the mission has enemy
        // records for.
        EXPECT_GE(m->enemyInStart, 1) << n;
        EXPECT_LE(m->enemyInStart, static_cast<int>(m->enemies.size())) << n;
        std::set<std::string> names;
        for (const auto& e : m->enemies) {
            // insert() reports false in `second` for a name already present. The set is made anew
            // for each mission, so two missions may use the same enemy name.
            EXPECT_TRUE(names.insert(e.name).second) << m->levelName << " " << e.name;
            // Asserted because the next line uses it as a subscript into the kinds.
            ASSERT_GE(e.kindIndex, 0);
            EXPECT_EQ(c.kinds[e.kindIndex].name, e.kind);
            // The spawn points and their indices are two lists of equal length, and an enemy needs
            // at least one entry in them.
            ASSERT_EQ(e.spawnPoints.size(), e.spawnPointIndices.size());
            EXPECT_FALSE(e.spawnPoints.empty());
        }
    }
    EXPECT_EQ(EnemySpawnSpec::kOnDeadCall, "SpawnEnemyDeath");
}

TEST(RealContent, EnemyKindsAreTunedForThePlayersHundredHitPoints) {
    const auto& c = content();
    // Without this an empty set of kinds would pass the loop below without checking anything.
    ASSERT_GE(c.kinds.size(), 4u);
    int m4 = 0;
    for (const auto& k : c.kinds) {
        // The comparison adds 1 for a match and 0 otherwise, so m4 ends as the number of kinds
        // that carry this item.
        m4 += k.gunItem == "Pickup_M4";
        // Nobody deletes the player in a single second at a firefight's distance, nor stands up to a whole
        // magazine.
        EXPECT_LT(k.damagePerSecond(kReferenceRange), 25.0f) << k.name;
        EXPECT_LE(k.health, 300.0f) << k.name;
        // Samples the hit chance at the near range, halfway and at the attack range; it may stay
        // level or fall with distance but not rise. For ranges of 10 and 40 the samples are at 10,
        // 25 and 40.
        EXPECT_GE(k.hitChance(k.nearRange), k.hitChance((k.nearRange + k.attackRange) / 2)) << k.name;
        EXPECT_GE(k.hitChance((k.nearRange + k.attackRange) / 2), k.hitChance(k.attackRange)) << k.name;
        // The attack range itself still belongs to the range and gives the far chance. Half a unit
        // beyond it the chance must be exactly zero, not a small remainder.
        EXPECT_FLOAT_EQ(k.hitChance(k.attackRange), k.hitChanceFar) << k.name;
        EXPECT_FLOAT_EQ(k.hitChance(0), k.hitChanceNear) << k.name;
        EXPECT_EQ(k.hitChance(k.attackRange + 0.5f), 0.0f) << k.name;
    }
    EXPECT_EQ(m4, 1) << "exactly one kind is outlined through the first outline width";
}

TEST(RealContent, SpawnPointsServeTheirStartPosesAtFightingDistance) {
    const auto& c = content();
    // Takes the start position separately from the mission, so that one mission's enemies can also
    // be measured from another mission's start. That position must lie in the scene of `m`,
    // because the spawn points are read from there.
    auto check = [&](const MissionSpec& m, Vec3 from, const std::string& label) {
        const SceneLayout* scene = c.scene(m.buildIndex);
        for (const auto& e : m.enemies)
            for (int idx : e.spawnPointIndices) {
                float d = flatDistance(scene->spawnPoints[idx].position, from);
                EXPECT_GE(d, 15.0f) << m.levelName << " " << e.name << " " << scene->spawnPoints[idx].name
                                    << label;
                EXPECT_LE(d, 45.0f) << m.levelName << " " << e.name << " " << scene->spawnPoints[idx].name
                                    << label;
            }
    };
    for (const auto& m : c.missions) check(m, m.playerPosition, "");
    // Replaying mission 45 after the campaign puts the player at the start of 27, 30, ..., 42 with 45's
    // enemies.
    const MissionSpec* last = c.mission(45);
    ASSERT_NE(last, nullptr);
    for (int n : {27, 30, 33, 36, 39, 42}) {
        // Positions are only comparable within one scene. The listed missions are multiples of
        // three, as 45 is, so they share its scene; if that changed, the distances would mean
        // nothing.
        ASSERT_EQ(c.mission(n)->buildIndex, last->buildIndex);
        check(*last, c.mission(n)->playerPosition, " from the start of Level" + std::to_string(n));
    }
}

// Walkable floor for an agent of radius 0.4 m, on a 0.25 m grid: every point a mission uses must be reachable
// on foot from the mission's start, inside the walls and clear of every box.
class Walkable {
  public:
    // Lays the grid over the floor inside the walls, rounding up so that a partial cell at the far
    // edge is kept: a half width of 10 gives 20 / 0.25 = 80 cells. A cell is open when its centre
    // is at least the agent's radius clear, which lets the rest of the class treat the agent as a
    // point. Cells are stored at i * nz_ + k, and every access has to use that order.
    explicit Walkable(const SceneLayout& s) : s_(s) {
        nx_ = static_cast<int>(std::ceil(2 * s.innerHalfX() / kCell));
        nz_ = static_cast<int>(std::ceil(2 * s.innerHalfZ() / kCell));
        open_.assign(static_cast<size_t>(nx_) * nz_, 0);
        for (int i = 0; i < nx_; ++i)
            for (int k = 0; k < nz_; ++k) open_[i * nz_ + k] = s.clearance(centre(i, k)) >= kAgentRadius;
    }
    // Floods outwards from the cell under p and returns one flag per cell, in the same layout as
    // open_. If p is off the grid or in a blocked cell, nothing is marked, and each later
    // reached() on the result is false.
    std::vector<char> reachFrom(Vec3 p) const {
        std::vector<char> seen(open_.size(), 0);
        auto [i0, k0] = cell(p);
        if (!inGrid(i0, k0) || !open_[i0 * nz_ + k0]) return seen;
        std::queue<std::pair<int, int>> q;
        q.push({i0, k0});
        seen[i0 * nz_ + k0] = 1;
        while (!q.empty()) {
            auto [i, k] = q.front();
            q.pop();
            // Steps only along the two axes. A diagonal step could slip between two boxes that
            // touch at a corner, where the agent does not fit.
            for (auto [di, dk] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int a = i + di, b = k + dk;
                if (inGrid(a, b) && open_[a * nz_ + b] && !seen[a * nz_ + b]) {
                    // Marked when queued, not when taken out, so a cell with several open
                    // neighbours enters the queue once.
                    seen[a * nz_ + b] = 1;
                    q.push({a, b});
                }
            }
        }
        return seen;
    }
    // `seen` has to come from reachFrom() of the same object, since the flags are read with this
    // grid's dimensions. A point off the grid counts as not reached.
    bool reached(const std::vector<char>& seen, Vec3 p) const {
        auto [i, k] = cell(p);
        return inGrid(i, k) && seen[i * nz_ + k];
    }

  private:
    static constexpr float kCell = 0.25f;
    static constexpr float kAgentRadius = 0.4f;
    Vec3 centre(int i, int k) const {
        // The half cell moves from the corner to the middle: with an inner half width of 10, cell
        // 0 is centred at -10 + 0.125 = -9.875.
        return {-s_.innerHalfX() + (i + 0.5f) * kCell, s_.ground.y, -s_.innerHalfZ() + (k + 0.5f) * kCell};
    }
    std::pair<int, int> cell(Vec3 p) const {
        // floor() matters just outside the lower walls. A point 0.1 beyond the wall gives -0.4,
        // which a plain cast would turn into cell 0; floor() gives -1, and inGrid() refuses it.
        return {static_cast<int>(std::floor((p.x + s_.innerHalfX()) / kCell)),
                static_cast<int>(std::floor((p.z + s_.innerHalfZ()) / kCell))};
    }
    bool inGrid(int i, int k) const { return i >= 0 && k >= 0 && i < nx_ && k < nz_; }

    // Held by reference, so the scene must outlive this object.
    const SceneLayout& s_;
    int nx_ = 0, nz_ = 0;
    std::vector<char> open_;
};

TEST(RealContent, EveryPointAMissionUsesIsClearOfBoxesAndReachableOnFoot) {
    const auto& c = content();
    for (const auto& scene : c.scenes) {
        SCOPED_TRACE(scene.name);
        int authored = 0;
        // Counts the boxes other than the perimeter walls; only these have to stay within 30 to
        // 50.
        for (const auto& b : scene.boxes) authored += b.kind != BoxKind::Perimeter;
        EXPECT_GE(authored, 30);
        EXPECT_LE(authored, 50);
        EXPECT_EQ(scene.ground.size, (Vec2{100, 100}));
        Walkable floor(scene);
        // Missions that start at the same spot share one flood. The exact float key is enough: two
        // starts that differ slightly just get a flood each.
        std::map<std::pair<float, float>, std::vector<char>> reachByStart;
        for (const MissionSpec* m : c.missionsOf(scene.buildIndex)) {
            EXPECT_GE(scene.clearance(m->playerPosition), kPointClearance) << m->levelName;
            auto key = std::pair{m->playerPosition.x, m->playerPosition.z};
            if (!reachByStart.count(key)) reachByStart[key] = floor.reachFrom(m->playerPosition);
            const auto& seen = reachByStart[key];
            for (const auto& e : m->enemies) {
                for (int idx : e.spawnPointIndices) {
                    Vec3 p = scene.spawnPoints[idx].position;
                    // Needed besides the flood, which judges a cell by its centre only. The exact
                    // point may lie nearer to a box than that centre does.
                    EXPECT_GE(scene.clearance(p), kPointClearance)
                        << m->levelName << " " << scene.spawnPoints[idx].name;
                    EXPECT_TRUE(floor.reached(seen, p)) << m->levelName << " " << scene.spawnPoints[idx].name;
                }
                // A negative index marks an enemy without a waypoint area; it must not be used as
                // a subscript.
                if (e.waypointAreaIndex < 0) continue;
                for (Vec3 p : scene.waypointAreas[e.waypointAreaIndex].points) {
                    EXPECT_GE(scene.clearance(p), kPointClearance) << m->levelName << " " << e.waypointArea;
                    EXPECT_TRUE(floor.reached(seen, p)) << m->levelName << " " << e.waypointArea;
                }
            }
        }
    }
}

TEST(RealContent, KillVolumeLiesUnderTheWholeMapAndOnlySubwayHasATrain) {
    const auto& c = content();
    for (const auto& scene : c.scenes) {
        SCOPED_TRACE(scene.name);
        // The volume has to begin below the underside of the ground, so that nothing standing on
        // the floor touches it.
        EXPECT_LT(scene.killVolume.top(), scene.ground.y - scene.ground.thickness);
        // The size is a full width, hence the half. The volume must reach the outer face of the
        // walls, not just the inner floor.
        EXPECT_GE(scene.killVolume.size.x * 0.5f, scene.innerHalfX() + scene.perimeterThickness);
        EXPECT_GE(scene.killVolume.size.z * 0.5f, scene.innerHalfZ() + scene.perimeterThickness);
        EXPECT_EQ(std::count_if(scene.boxes.begin(), scene.boxes.end(),
                                [](const BoxSpec& b) { return b.kind == BoxKind::Perimeter; }),
                  4);
        EXPECT_EQ(scene.train.has_value(), scene.name == "Subway");
    }
    // Build index 4 is Subway, the scene the loop above expects to have the train.
    const auto& train = *c.scene(4)->train;
    EXPECT_FALSE(train.sound.empty());
    EXPECT_GE(train.path.size(), 2u);
    EXPECT_GT(train.speed, 0.0f);
}

TEST(RealContent, DifficultyRisesThroughTheCampaign) {
    const auto& c = content();
    ASSERT_EQ(c.missions.size(), 45u);
    // The loop compares each mission with the one before it, so it relies on the missions being
    // stored in campaign order. The first has nothing to be compared with.
    MissionDifficulty prev;
    const MissionSpec* prevMission = nullptr;
    int n = 0;
    for (const auto& m : c.missions) {
        SCOPED_TRACE(m.levelName);
        ++n;
        MissionDifficulty d = assessMission(m, c.kinds);
        EXPECT_GE(d.estimatedSeconds, 60.0f);
        EXPECT_LE(d.estimatedSeconds, 180.0f);
        if (prevMission) {
            EXPECT_GE(m.totalEnemiesInLevel, prevMission->totalEnemiesInLevel);
            EXPECT_GE(m.enemyInStart, prevMission->enemyInStart);
            // The small allowance keeps rounding from failing two missions of equal pressure.
            EXPECT_GE(d.pressure, prev.pressure - 1e-3f);
            EXPECT_GE(d.threat, prev.threat - 1e-3f);
            // From the assault missions on the threat climbs by steady shares: no single mission is a wall.
            if (n >= 26) {
                // A threat of 8 may be followed by 10 at most.
                EXPECT_LE(d.threat, 1.25f * prev.threat);
            }
        }
        prev = d;
        prevMission = &m;
    }
    // The intro is gentle; the last stretch can kill a player who stays in the open for a couple of seconds.
    for (int n : {1, 2, 3}) {
        EXPECT_LE(assessMission(*c.mission(n), c.kinds).pressure, 3.0f) << n;
        EXPECT_LE(c.mission(n)->totalEnemiesInLevel, 6) << n;
    }
    for (int n = 35; n <= 45; ++n) EXPECT_GE(assessMission(*c.mission(n), c.kinds).pressure, 40.0f) << n;
    EXPECT_GE(c.mission(45)->totalEnemiesInLevel, 20);
    EXPECT_GE(c.mission(45)->enemyInStart, 5);
    EXPECT_GT(assessMission(*c.mission(45), c.kinds).meanHealth,
              2 * assessMission(*c.mission(1), c.kinds).meanHealth);
}

}  // namespace
}  // namespace salvo::content

namespace salvo::content {
namespace {

TEST(SoldierPosts, TheThreeScenesUseEveryCommandAPhoneSentriesAndZonesOfThree) {
    std::set<std::string> commands;
    for (const SceneLayout& s : content().scenes) {
        SCOPED_TRACE(s.name);
        bool phone = false, sentry = false, zoneOfThree = false;
        for (const SoldierPostSpec& p : s.soldierPosts) {
            for (const WaypointCommandSpec& w : p.waypoints) commands.insert(w.command);
            // The phone alone is not enough: the same post must also have a waypoint where it is
            // used.
            phone = phone || (p.phone && std::any_of(p.waypoints.begin(), p.waypoints.end(),
                                                     [](const auto& w) { return w.command == "Texting"; }));
            // A sentry: one waypoint whose pose is untimed.
            sentry = sentry || (p.waypoints.size() == 1 && p.waypoints[0].command != "Looking" &&
                                p.waypoints[0].command != "WarmingUp" && p.waypoints[0].command != "Texting");
            zoneOfThree = zoneOfThree || p.zone.triggers.size() == 3;
        }
        EXPECT_TRUE(phone);
        EXPECT_TRUE(sentry);
        EXPECT_TRUE(zoneOfThree);
    }
    // The commands are gathered over all three scenes and compared as whole sets, so a command no
    // post uses fails the test just as an unexpected one does.
    EXPECT_EQ(commands, (std::set<std::string>{"Looking", "WarmingUp", "Texting", "HoldingPost",
                                               "UsingScreen", "FiringPost", "Idle", "MoveOn"}));
}

TEST(SoldierPosts, EarlyMissionsHaveFewSoldiersAndLateOnesMore) {
    // Counts the posts in the mission's scene that are manned in that mission. A mission without a
    // scene gives 0.
    auto soldiersIn = [](int n) {
        const SceneLayout* s = content().scene(missionScene(n));
        return s ? std::count_if(s->soldierPosts.begin(), s->soldierPosts.end(),
                                 [n](const SoldierPostSpec& p) { return p.inMission(n); })
                 : 0;
    };
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(soldiersIn(n), 1) << "mission " << n;
    // Compares missions three apart because those share a scene and its posts; neighbours play in
    // different scenes and may go down. Stopping at n + 3 keeps the later mission inside the
    // campaign.
    for (int n = 4; n + 3 <= kMissionCount; ++n)
        EXPECT_LE(soldiersIn(n), soldiersIn(n + 3)) << "mission " << n;
    for (int n = 43; n <= 45; ++n) EXPECT_GE(soldiersIn(n), 4) << "mission " << n;
}

}  // namespace
}  // namespace salvo::content
