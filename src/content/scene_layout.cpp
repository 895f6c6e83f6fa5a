/*
 * Builds a SceneLayout from one scene file, refusing it at the first inconsistency, and answers
 * geometric and name queries on the result. loadSceneLayout parses the text and turns faults into
 * LoadErrors; readLayout does the work section by section. The order matters: ground and perimeter
 * come first because the clearance test needs them, then all boxes, then the points that must
 * stand clear of them. The generated perimeter walls are appended last. A growing Extent is
 * checked along the way against the size a navigation mesh can cover.
 */
#include <algorithm>
#include <cmath>

#include "content/content.hpp"
#include "content/json_node.hpp"
#include "engine/navigation/navigation_limits.hpp"
#include "engine/scalar.hpp"

namespace salvo::content {

using detail::Fault;
using detail::formatNumber;
using detail::Node;

bool SoldierPostSpec::inMission(int n) const {
    return std::find(missions.begin(), missions.end(), n) != missions.end();
}

// The offset is turned into the box's own axes, where the footprint is a plain rectangle, and the
// overshoot beyond each half extent is measured. For an unturned box 4 by 2 m, a point 5 m along x
// and 5 m along z from the centre overshoots by 3 and 4, so it is 5 m away. Height plays no part.
float BoxSpec::footprintDistance(Vec3 p) const {
    Vec3 local = rotation().inverse() * Vec3{p.x - position.x, 0, p.z - position.z};
    float ex = std::max(std::fabs(local.x) - size.x * 0.5f, 0.0f);
    float ez = std::max(std::fabs(local.z) - size.z * 0.5f, 0.0f);
    return std::sqrt(ex * ex + ez * ez);
}

namespace {

// The first match wins. The pointer refers into the list, so it lasts only until that list is
// changed or destroyed.
template <class T>
const T* byName(const std::vector<T>& list, std::string_view name) {
    for (const auto& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

template <class T>
int indexByName(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

const StartPose* SceneLayout::start(std::string_view n) const {
    return byName(starts, n);
}
const SpawnPointSpec* SceneLayout::spawnPoint(std::string_view n) const {
    return byName(spawnPoints, n);
}
const WaypointAreaSpec* SceneLayout::waypointArea(std::string_view n) const {
    return byName(waypointAreas, n);
}
int SceneLayout::spawnPointIndex(std::string_view n) const {
    return indexByName(spawnPoints, n);
}
int SceneLayout::waypointAreaIndex(std::string_view n) const {
    return indexByName(waypointAreas, n);
}

float SceneLayout::clearance(Vec3 p, std::string* nearest) const {
    // Starts with the room to the inner wall faces: on a ground 100 m wide with 1 m walls, x = 48
    // leaves 49.5 - 48 = 1.5 m. Outside the walls this is negative, and as a box distance is never
    // below 0, no box can hide that.
    float best = std::min(innerHalfX() - std::fabs(p.x), innerHalfZ() - std::fabs(p.z));
    std::string what = "the perimeter wall";
    for (const auto& b : boxes) {
        // The walls are already counted above. Skipping them also gives the same answer during
        // loading, before they are in the list, as afterwards.
        if (b.kind == BoxKind::Perimeter) continue;
        float d = b.footprintDistance(p);
        if (d < best) {
            best = d;
            what = "box '" + b.name + "'";
        }
    }
    if (nearest) *nearest = what;
    return best;
}

namespace {

BoxSpec readBox(const Node& n) {
    n.expectObject({"name", "kind", "position", "size", "yaw"});
    BoxSpec b;
    b.name = n.field("name").text();
    std::string kind = n.field("kind").text();
    if (kind == "cover") {
        b.kind = BoxKind::Cover;
    } else if (kind == "wall") {
        b.kind = BoxKind::Wall;
    } else {
        // The file cannot ask for a perimeter box; those are made by readLayout.
        n.field("kind").fail("must be \"cover\" or \"wall\", not \"" + kind + "\"");
    }
    b.position = detail::vec3(n.field("position"));
    Node size = n.field("size");
    b.size = detail::vec3(size);
    // vec3 accepts any numbers, so each extent is read again as a positive one, and a fault points
    // at the exact element.
    for (size_t i = 0; i < 3; ++i) size.element(i).positive();
    if (auto yaw = n.optionalField("yaw")) b.yaw = yaw->number(-360, 360);
    return b;
}

// Where enemies and the player stand: on the floor, inside the walls, clear of every box.
void checkStandingPoint(const SceneLayout& s, const Node& at, Vec3 p, const std::string& what) {
    // Half a metre of height difference is tolerated, for example y 0.4 over a floor at 0.
    if (std::fabs(p.y - s.ground.y) > 0.5f)
        at.fail(what + " is not on the ground (y " + formatNumber(p.y) + ", ground at " +
                formatNumber(s.ground.y) + ")");
    std::string nearest;
    float room = s.clearance(p, &nearest);
    // The cases go from worst to mildest so that each gets its own message. Since footprints
    // ignore height, a point beneath a raised box also counts as inside it.
    if (room < 0) at.fail(what + " lies outside the perimeter walls");
    if (room == 0) at.fail(what + " lies inside " + nearest);
    if (room < kPointClearance)
        at.fail(what + " is " + formatNumber(std::round(room * 100) / 100) + " m from " + nearest +
                "; it needs " + formatNumber(kPointClearance) + " m");
}

// The footprint of what the navigation mesh is built over, on x and z.
struct Extent {
    // These have no defaults, so an Extent must be seeded with real bounds before add can widen
    // it.
    float minX, maxX, minZ, maxZ;
    void add(float x0, float x1, float z0, float z1) {
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x1);
        minZ = std::min(minZ, z0);
        maxZ = std::max(maxZ, z1);
    }
    double side() const {
        return std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxZ) - minZ);
    }
};

// One navigation mesh build covers a bounded side; refuse a layout that needs more.
void checkNavigationSide(const Extent& e, const Node& at, const std::string& what) {
    // Only the longer side counts. The default NavMeshConfig below is there just to word the
    // message.
    if (navigationCellsPerSide(e.side()) <= kMaxNavigationCellsPerSide) return;
    NavMeshConfig nav;
    at.fail("makes " + what + " " + formatNumber(e.side()) +
            " m across; the navigation mesh covers at most " + std::to_string(kMaxNavigationCellsPerSide) +
            " cells of " + formatNumber(nav.cellSize) + " m on a side (" +
            formatNumber(navigationMaxSide(nav)) + " m)");
}

// The error message in readPost lists these by hand, so a new command has to be added in both
// places.
constexpr const char* kWaypointCommands[] = {"Looking",     "WarmingUp",  "Texting", "HoldingPost",
                                             "UsingScreen", "FiringPost", "Idle",    "MoveOn"};

// Needs the ground, perimeter and boxes of s to be complete, because the post and its waypoints
// are tested against them.
SoldierPostSpec readPost(const SceneLayout& s, const Node& n) {
    n.expectObject({"name", "missions", "position", "yaw", "patrol", "startIndex", "phone", "lastEnemy",
                    "deadReplacement", "waypoints", "zone"});
    SoldierPostSpec p;
    p.name = n.field("name").text();
    std::string what = "soldier post '" + p.name + "'";
    Node missions = n.field("missions");
    for (size_t i = 0, c = missions.array(1); i < c; ++i) {
        p.missions.push_back(missions.element(i).integer(1, kMissionCount));
    }
    p.position = detail::vec3(n.field("position"));
    checkStandingPoint(s, n.field("position"), p.position, what);
    if (auto y = n.optionalField("yaw")) p.yaw = y->number(-360, 360);
    if (auto v = n.optionalField("patrol")) p.patrol = v->boolean();
    if (auto v = n.optionalField("phone")) p.phone = v->boolean();
    if (auto v = n.optionalField("lastEnemy")) p.lastEnemy = v->boolean();
    if (auto v = n.optionalField("deadReplacement")) p.deadReplacement = v->boolean();
    Node wps = n.field("waypoints");
    size_t count = wps.array(1);
    for (size_t i = 0; i < count; ++i) {
        Node w = wps.element(i);
        w.expectObject({"position", "command"});
        WaypointCommandSpec wp{detail::vec3(w.field("position")), {}};
        checkStandingPoint(s, w.field("position"), wp.position,
                           "waypoint " + std::to_string(i) + " of " + what);
        if (auto c = w.optionalField("command")) {
            wp.command = c->text();
            if (std::find(std::begin(kWaypointCommands), std::end(kWaypointCommands), wp.command) ==
                std::end(kWaypointCommands))
                c->fail("\"" + wp.command +
                        "\" is no waypoint command (Looking, WarmingUp, Texting, HoldingPost, UsingScreen, "
                        "FiringPost, Idle, MoveOn)");
        }
        p.waypoints.push_back(std::move(wp));
    }
    // Read after the waypoints because their count sets the upper bound; three waypoints allow 0
    // to 2. At least one waypoint is required, so the range is never empty.
    if (auto v = n.optionalField("startIndex")) p.startIndex = v->integer(0, static_cast<int>(count) - 1);
    Node zone = n.field("zone");
    zone.expectObject({"position", "triggers"});
    // The zone and its triggers are volumes, not places to stand, so they get no clearance test.
    p.zone.position = detail::vec3(zone.field("position"));
    Node triggers = zone.field("triggers");
    for (size_t i = 0, c = triggers.array(1); i < c; ++i) {
        Node t = triggers.element(i);
        t.expectObject({"position", "size"});
        BoxVolumeSpec b{detail::vec3(t.field("position")), detail::vec3(t.field("size"))};
        for (size_t k = 0; k < 3; ++k) t.field("size").element(k).positive();
        p.zone.triggers.push_back(b);
    }
    return p;
}

template <class T>
void checkUnique(const std::vector<T>& list, const Node& nameNode) {
    // Must run after the push_back: the new item counts itself, so a count above 1 means an
    // earlier item has the name. It is called for each item added, and the fault lands on the
    // later one.
    if (std::count_if(list.begin(), list.end(), [&](const T& t) { return t.name == list.back().name; }) > 1)
        nameNode.fail("'" + list.back().name + "' is used twice");
}

SceneLayout readLayout(const Node& top, const std::string& file) {
    top.expectObject({"name", "buildIndex", "ground", "perimeter", "killVolume", "environment", "starts",
                      "spawnPoints", "waypointAreas", "boxes", "train", "soldierPosts", "barrels",
                      "healthPickups", "grenadePickups", "gunToSpawn"});
    SceneLayout s;
    s.file = file;
    s.name = top.field("name").text();
    // The range is enforced first, so the name lookup below is only made for an environment scene.
    s.buildIndex = top.field("buildIndex").integer(kDustScene, kSubwayScene);
    if (environmentSceneName(s.buildIndex) != s.name)
        top.field("name").fail("build index " + std::to_string(s.buildIndex) + " is the scene '" +
                               std::string(environmentSceneName(s.buildIndex)) + "', not '" + s.name + "'");

    Node ground = top.field("ground");
    ground.expectObject({"size", "y", "thickness", "material"});
    s.ground.size = detail::vec2(ground.field("size"));
    if (s.ground.size.x < 10 || s.ground.size.y < 10)
        ground.field("size").fail("must be at least 10 m each way");
    s.ground.y = ground.field("y").number();
    s.ground.thickness = ground.field("thickness").positive();
    if (auto m = ground.optionalField("material")) s.ground.material = m->text();

    Node perimeter = top.field("perimeter");
    perimeter.expectObject({"height", "thickness"});
    s.perimeterHeight = perimeter.field("height").number(1.9f, 100);
    s.perimeterThickness = perimeter.field("thickness").number(0.1f, 10);
    // The walls are centred on the ground's edges, so half their thickness sticks out: 100 m of
    // ground with 1 m walls spans -50.5 to 50.5.
    float outerX = s.ground.size.x * 0.5f + s.perimeterThickness * 0.5f;
    float outerZ = s.ground.size.y * 0.5f + s.perimeterThickness * 0.5f;
    Extent walkedOver{-outerX, outerX, -outerZ, outerZ};
    checkNavigationSide(walkedOver, ground.field("size"), "the ground with its perimeter walls");

    Node kill = top.field("killVolume");
    kill.expectObject({"position", "size"});
    s.killVolume.name = "kill_volume";
    s.killVolume.position = detail::vec3(kill.field("position"));
    s.killVolume.size = detail::vec3(kill.field("size"));
    for (size_t i = 0; i < 3; ++i) kill.field("size").element(i).positive();
    // It must catch what falls off or through the map without touching anyone standing on the floor.
    if (s.killVolume.top() >= s.ground.y - s.ground.thickness)
        kill.fail("reaches up to y " + formatNumber(s.killVolume.top()) +
                  ", which is not below the ground's underside (y " +
                  formatNumber(s.ground.y - s.ground.thickness) + ")");
    float needX = s.ground.size.x * 0.5f + s.perimeterThickness * 0.5f;
    float needZ = s.ground.size.y * 0.5f + s.perimeterThickness * 0.5f;
    // The volume may be off centre, but the offset uses up its reach: with 50.5 m to cover and a
    // centre at x = 10, it must be at least 121 m long in x.
    if (std::fabs(s.killVolume.position.x) + needX > s.killVolume.size.x * 0.5f ||
        std::fabs(s.killVolume.position.z) + needZ > s.killVolume.size.z * 0.5f)
        kill.fail("does not reach under the whole ground and its walls");

    if (auto env = top.optionalField("environment")) {
        env->expectObject({"sky", "light", "lightIntensity", "fog", "fogDensity"});
        // An absent key keeps the default from EnvironmentSpec. The colour is stored before its
        // components are checked against 0..1, which does not matter because a fault discards the
        // whole layout.
        auto colour = [&](std::string_view key, Vec3& out) {
            if (auto c = env->optionalField(key)) {
                out = detail::vec3(*c);
                for (size_t i = 0; i < 3; ++i) c->element(i).number(0, 1);
            }
        };
        colour("sky", s.environment.sky);
        colour("light", s.environment.light);
        colour("fog", s.environment.fog);
        if (auto v = env->optionalField("lightIntensity")) s.environment.lightIntensity = v->number(0, 10);
        if (auto v = env->optionalField("fogDensity")) s.environment.fogDensity = v->number(0, 1);
    }

    Node boxes = top.field("boxes");
    size_t boxCount = boxes.array();
    for (size_t i = 0; i < boxCount; ++i) {
        Node b = boxes.element(i);
        s.boxes.push_back(readBox(b));
        checkUnique(s.boxes, b.field("name"));
        Vec3 p = s.boxes.back().position;
        // Only the centre has to be on the ground; a box may overhang the edge, which is why the
        // extent is tracked below.
        if (std::fabs(p.x) > s.ground.size.x * 0.5f || std::fabs(p.z) > s.ground.size.y * 0.5f)
            b.field("position").fail("stands off the ground");
        const BoxSpec& box = s.boxes.back();
        // Half extents of the axis-aligned rectangle round the turned box: at yaw 0 a 4 by 2 m box
        // gives 2 and 1, at yaw 90 it gives 1 and 2.
        float c = std::fabs(std::cos(box.yaw * scalar::kDeg2Rad));
        float sn = std::fabs(std::sin(box.yaw * scalar::kDeg2Rad));
        float ex = (c * box.size.x + sn * box.size.z) * 0.5f;
        float ez = (sn * box.size.x + c * box.size.z) * 0.5f;
        walkedOver.add(p.x - ex, p.x + ex, p.z - ez, p.z + ez);
        // Checked after each box so that the fault points at the one that made the layout too
        // wide.
        checkNavigationSide(walkedOver, b.field("size"), "the layout");
    }

    // Points are checked only once every box is known.
    Node starts = top.field("starts");
    size_t startCount = starts.array(1);
    for (size_t i = 0; i < startCount; ++i) {
        Node n = starts.element(i);
        n.expectObject({"name", "position", "rotation"});
        s.starts.push_back(
            {n.field("name").text(), detail::vec3(n.field("position")), detail::vec3(n.field("rotation"))});
        checkUnique(s.starts, n.field("name"));
        checkStandingPoint(s, n.field("position"), s.starts.back().position,
                           "start '" + s.starts.back().name + "'");
    }
    Node spawns = top.field("spawnPoints");
    size_t spawnCount = spawns.array(1);
    for (size_t i = 0; i < spawnCount; ++i) {
        Node n = spawns.element(i);
        n.expectObject({"name", "position"});
        s.spawnPoints.push_back({n.field("name").text(), detail::vec3(n.field("position"))});
        checkUnique(s.spawnPoints, n.field("name"));
        checkStandingPoint(s, n.field("position"), s.spawnPoints.back().position,
                           "spawn point '" + s.spawnPoints.back().name + "'");
    }
    Node areas = top.field("waypointAreas");
    size_t areaCount = areas.array();
    for (size_t i = 0; i < areaCount; ++i) {
        Node n = areas.element(i);
        n.expectObject({"name", "points"});
        WaypointAreaSpec area{n.field("name").text(), {}};
        Node points = n.field("points");
        size_t pointCount = points.array(1);
        for (size_t k = 0; k < pointCount; ++k) {
            area.points.push_back(detail::vec3(points.element(k)));
            checkStandingPoint(s, points.element(k), area.points.back(),
                               "waypoint " + std::to_string(k) + " of area '" + area.name + "'");
        }
        // The messages in the loop need the area's name, so the area is moved into the list only
        // afterwards.
        s.waypointAreas.push_back(std::move(area));
        checkUnique(s.waypointAreas, n.field("name"));
    }

    if (auto posts = top.optionalField("soldierPosts")) {
        for (size_t i = 0, c = posts->array(); i < c; ++i) {
            s.soldierPosts.push_back(readPost(s, posts->element(i)));
            checkUnique(s.soldierPosts, posts->element(i).field("name"));
        }
    }

    // Shared by the three optional lists of floor items. A missing list leaves its vector empty,
    // and names must be unique within one list but may recur in another.
    auto placed = [&](std::string_view key, std::vector<PlacedItem>& out, const std::string& what) {
        auto list = top.optionalField(key);
        if (!list) return;
        size_t count = list->array();
        for (size_t i = 0; i < count; ++i) {
            Node n = list->element(i);
            n.expectObject({"name", "position"});
            out.push_back({n.field("name").text(), detail::vec3(n.field("position"))});
            checkUnique(out, n.field("name"));
            checkStandingPoint(s, n.field("position"), out.back().position,
                               what + " '" + out.back().name + "'");
        }
    };
    placed("barrels", s.barrels, "barrel");
    placed("healthPickups", s.healthPickups, "health pickup");
    placed("grenadePickups", s.grenadePickups, "grenade pickup");
    if (auto guns = top.optionalField("gunToSpawn")) {
        size_t count = guns->array();
        // Names are taken as written; nothing here compares them with the gun catalogue.
        for (size_t i = 0; i < count; ++i) s.gunToSpawn.push_back(guns->element(i).text());
    }

    if (auto t = top.optionalField("train")) {
        t->expectObject({"name", "size", "path", "speed", "loop", "pause", "sound"});
        TrainSpec train;
        train.name = t->field("name").text();
        train.size = detail::vec3(t->field("size"));
        for (size_t i = 0; i < 3; ++i) t->field("size").element(i).positive();
        Node path = t->field("path");
        // Two points are the least that make a path. They may lie anywhere, as the train is not
        // held to the clearance rules for standing points.
        size_t pathCount = path.array(2);
        for (size_t i = 0; i < pathCount; ++i) train.path.push_back(detail::vec3(path.element(i)));
        train.speed = t->field("speed").number(0.1f, 100);
        if (auto v = t->optionalField("loop")) train.loop = v->boolean();
        if (auto v = t->optionalField("pause")) train.pause = v->number(0, 600);
        train.sound = t->field("sound").text();
        s.train = std::move(train);
    }

    // The perimeter walls close the ground on all four sides, centred on its edges.
    float hx = s.ground.size.x * 0.5f, hz = s.ground.size.y * 0.5f, th = s.perimeterThickness,
          h = s.perimeterHeight;
    // Half the height above the floor puts the walls' base at ground level: height 5 on ground at
    // 0 gives a centre at 2.5.
    float y = s.ground.y + h * 0.5f;
    // Each wall is longer than the ground by one thickness, so neighbours overlap at the corners
    // and leave no gap: 100 m of ground with 1 m walls gives walls 101 m long.
    s.boxes.push_back({"perimeter_north", BoxKind::Perimeter, {0, y, hz}, {2 * hx + th, h, th}, 0});
    s.boxes.push_back({"perimeter_south", BoxKind::Perimeter, {0, y, -hz}, {2 * hx + th, h, th}, 0});
    s.boxes.push_back({"perimeter_east", BoxKind::Perimeter, {hx, y, 0}, {th, h, 2 * hz + th}, 0});
    s.boxes.push_back({"perimeter_west", BoxKind::Perimeter, {-hx, y, 0}, {th, h, 2 * hz + th}, 0});
    return s;
}

}  // namespace

Loaded<SceneLayout> loadSceneLayout(std::string_view path, const std::filesystem::path& root) {
    auto parsed = detail::parseContentFile(path, root);
    if (!parsed) return parsed.error();
    const std::string& file = parsed.value().file;
    const auto& json = parsed.value().json;
    std::string owner;
    // Worked out before reading starts so that a fault can name its scene. The three tests are
    // needed because this runs outside the try block: on a const object [] requires an existing
    // key, and get throws for a value that is not a string.
    if (json.is_object() && json.contains("name") && json["name"].is_string())
        owner = "scene '" + json["name"].get<std::string>() + "'";
    try {
        return readLayout(Node(json, ""), file);
    } catch (const Fault& f) {
        return LoadError{file, owner, f.field, f.message};
    } catch (const std::exception& e) {
        return LoadError{file, owner, "", std::string("cannot be read: ") + e.what()};
    }
}

}  // namespace salvo::content
