/*
 * Reads the enemy kinds from JSON and computes how likely a kind is to hit at a distance. A broken
 * rule is thrown as a Fault from deep inside the reading, gets the name of its record on the way
 * up and leaves loadEnemyKinds as a LoadError. The first fault ends the load, so no partial list
 * is returned.
 */
#include <algorithm>

#include "content/content.hpp"
#include "content/json_node.hpp"

namespace salvo::content {

using detail::Fault;
using detail::Node;

// Flat up to nearRange, then a straight line down to hitChanceFar at attackRange, and 0 beyond.
// With ranges 10 and 50 and chances 0.8 and 0.2, distance 30 gives t = 0.5 and a chance of 0.5.
// readKind keeps nearRange below attackRange, so the divisor is positive for a loaded kind.
float EnemyKind::hitChance(float distance) const {
    if (distance > attackRange) return 0;
    if (distance <= nearRange) return hitChanceNear;
    float t = (distance - nearRange) / (attackRange - nearRange);
    return hitChanceNear + (hitChanceFar - hitChanceNear) * t;
}

namespace {

EnemyKind readKind(const Node& n) {
    n.expectObject({"name", "health", "walkSpeed", "runSpeed", "sightRange", "fieldOfView", "attackRange",
                    "fireRate", "damage", "nearRange", "hitChanceNear", "hitChanceFar", "reactionTime",
                    "gunItem"});
    EnemyKind k;
    k.name = n.field("name").text();
    k.health = n.field("health").positive();
    k.walkSpeed = n.field("walkSpeed").positive();
    k.runSpeed = n.field("runSpeed").positive();
    // Rules between two fields come after both are read. The fault is put on the field named here,
    // and its message quotes the other one's value.
    if (k.runSpeed < k.walkSpeed)
        n.field("runSpeed").fail("must not be below walkSpeed (" + detail::formatNumber(k.walkSpeed) + ")");
    k.sightRange = n.field("sightRange").positive();
    k.fieldOfView = n.field("fieldOfView").number(1, 360);
    k.attackRange = n.field("attackRange").positive();
    k.fireRate = n.field("fireRate").number(0.05f, 30);
    k.damage = n.field("damage").positive();
    k.nearRange = n.field("nearRange").number(0, 1e6f);
    if (k.nearRange >= k.attackRange)
        n.field("nearRange").fail("must be below attackRange (" + detail::formatNumber(k.attackRange) + ")");
    k.hitChanceNear = n.field("hitChanceNear").number(0, 1);
    k.hitChanceFar = n.field("hitChanceFar").number(0, 1);
    if (k.hitChanceFar > k.hitChanceNear)
        n.field("hitChanceFar").fail("must not exceed hitChanceNear: the hit chance falls with distance");
    k.reactionTime = n.field("reactionTime").number(0, 10);
    k.gunItem = n.field("gunItem").text();
    return k;
}

}  // namespace

Loaded<std::vector<EnemyKind>> loadEnemyKinds(std::string_view path, const std::filesystem::path& root) {
    auto parsed = detail::parseContentFile(path, root, "kinds");
    if (!parsed) return parsed.error();
    const std::string& file = parsed.value().file;
    std::vector<EnemyKind> kinds;
    try {
        Node top(parsed.value().json, "");
        top.expectObject({"kinds"});
        Node list = top.field("kinds");
        size_t count = list.array(1);
        for (size_t i = 0; i < count; ++i) {
            Node item = list.element(i);
            // Worked out before the kind is read, so that a fault in any field can be attributed.
            // The position serves until a usable name is found.
            std::string owner = list.path() + "[" + std::to_string(i) + "]";
            try {
                if (item.has("name") && item.raw()["name"].is_string())
                    owner = "kind '" + item.raw()["name"].get<std::string>() + "'";
                // A node with an empty path makes field names start at the kind itself. Which kind
                // it was is told by owner.
                Node local(item.raw(), "");
                EnemyKind k = readKind(local);
                // Compares with the kinds accepted so far, so of two equal names the later one is
                // reported.
                auto same = std::find_if(kinds.begin(), kinds.end(),
                                         [&](const EnemyKind& o) { return o.name == k.name; });
                if (same != kinds.end()) local.field("name").fail("is already the name of another kind");
                kinds.push_back(std::move(k));
            } catch (Fault& f) {
                // An owner already set is kept. The Fault is caught by reference, so the plain
                // throw passes on the changed object.
                if (f.owner.empty()) f.owner = owner;
                throw;
            }
        }
    } catch (const Fault& f) {
        return LoadError{file, f.owner, f.field, f.message};
    } catch (const std::exception& e) {
        // Turns other standard exceptions into a load error as well, since callers expect failures
        // as return values.
        return LoadError{file, "", "", std::string("cannot be read: ") + e.what()};
    }
    return kinds;
}

}  // namespace salvo::content
