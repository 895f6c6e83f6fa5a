/*
 * Turns a soldier's JSON content file into a SoldierSpec, or into a LoadError that names the field
 * at fault. loadSoldier parses the file and hands the root node to readSoldier, which fills the
 * spec section by section through the smaller readers. A failed check leaves by a thrown Fault, so
 * a half-filled spec never reaches the caller. Order matters inside the readers, since later
 * fields are checked against values already stored: transitions against states and triggers, shot
 * layers against the body layer.
 */
#include <algorithm>

#include "content/content.hpp"
#include "content/json_node.hpp"

namespace salvo::content {

using detail::Fault;
using detail::Node;

namespace {

// The triggers the soldier's motor sets; its animator asset must define each.
constexpr const char* kMotorTriggers[] = {"Walk",        "Idle",      "Run",      "Shoot", "Shooting",
                                          "WarmingUp",   "Looking",   "Texting",  "Hit",   "HoldingPost",
                                          "UsingScreen", "TakeCover", "Reloading"};
// The number of yaws a radar must list. The failure text in readSoldier spells the number out, so
// change both together; the literal 11 used for layers there is a separate value.
constexpr size_t kEyes = 11;

PoseMarkerSpec readPose(const Node& n) {
    n.expectObject({"position", "rotation"});
    return {detail::vec3(n.field("position")), detail::vec3(n.field("rotation"))};
}

// Reads one body part. Being in the key list does not make a key required: damageMultiplier is
// listed, yet when absent the part keeps the default of BodyPartSpec.
BodyPartSpec readPart(const Node& n) {
    n.expectObject({"name", "shape", "position", "size", "mass", "damageMultiplier"});
    BodyPartSpec p;
    p.name = n.field("name").text();
    std::string shape = n.field("shape").text();
    if (shape == "box") {
        p.shape = PartShape::Box;
    } else if (shape == "sphere") {
        p.shape = PartShape::Sphere;
    } else if (shape == "capsule") {
        p.shape = PartShape::Capsule;
    } else {
        // Relies on fail() not returning, otherwise the part would go on with a shape nobody
        // chose.
        n.field("shape").fail("must be \"box\", \"sphere\" or \"capsule\", not \"" + shape + "\"");
    }
    p.position = detail::vec3(n.field("position"));
    p.size = detail::vec3(n.field("size"));
    // All three sizes must be positive whatever the shape, so a sphere cannot leave two of them at
    // zero. Checking by element lets the error point at the exact number.
    for (size_t i = 0; i < 3; ++i) n.field("size").element(i).positive();
    p.mass = n.field("mass").positive();
    if (auto m = n.optionalField("damageMultiplier")) p.damageMultiplier = m->number(0, 100);
    return p;
}

// Reads triggers, then states, then transitions, because each transition is checked by name
// against the first two lists.
AnimatorSpec readAnimator(const Node& n) {
    n.expectObject({"name", "defaultState", "triggers", "states", "transitions"});
    AnimatorSpec a;
    a.name = n.field("name").text();
    Node triggers = n.field("triggers");
    for (size_t i = 0, c = triggers.array(1); i < c; ++i) a.triggers.push_back(triggers.element(i).text());
    // Extra triggers are fine; only a missing motor trigger is an error. The comparison is exact,
    // so "walk" does not stand in for "Walk".
    for (const char* t : kMotorTriggers)
        if (std::find(a.triggers.begin(), a.triggers.end(), t) == a.triggers.end())
            triggers.fail(std::string("lacks the trigger \"") + t + "\", which the soldier's motor sets");
    Node states = n.field("states");
    for (size_t i = 0, c = states.array(1); i < c; ++i) {
        Node s = states.element(i);
        s.expectObject({"name", "length", "loop", "events"});
        AnimatorStateSpec st;
        st.name = s.field("name").text();
        // Must be read before the events, whose times are bounded by it: with a length of 1.5, an
        // event at 1.6 is refused.
        st.length = s.field("length").positive();
        if (auto l = s.optionalField("loop")) st.loop = l->boolean();
        if (auto ev = s.optionalField("events")) {
            for (size_t k = 0, m = ev->array(); k < m; ++k) {
                Node e = ev->element(k);
                e.expectObject({"time", "operation"});
                st.events.push_back({e.field("time").number(0, st.length), e.field("operation").text()});
            }
        }
        // The new state is not in the list yet, so a match is always an earlier one. Names must be
        // unique because transitions and the default state refer to states by name alone.
        if (std::any_of(a.states.begin(), a.states.end(), [&](const auto& o) { return o.name == st.name; }))
            s.field("name").fail("'" + st.name + "' is used twice");
        a.states.push_back(std::move(st));
    }
    // Looks at the list as it stands when called, so use it only after the loop above has stored
    // every state.
    auto hasState = [&](const std::string& name) {
        return std::any_of(a.states.begin(), a.states.end(), [&](const auto& s) { return s.name == name; });
    };
    a.defaultState = n.field("defaultState").text();
    if (!hasState(a.defaultState)) n.field("defaultState").fail("names no state");
    Node transitions = n.field("transitions");
    for (size_t i = 0, c = transitions.array(); i < c; ++i) {
        Node t = transitions.element(i);
        t.expectObject({"from", "to", "trigger", "exitTime"});
        // "from" may be one name, a list of names or absent. Absent leaves a single empty name,
        // which stands for no particular source state.
        std::vector<std::string> froms;
        if (auto f = t.optionalField("from")) {
            if (f->raw().is_array()) {
                for (size_t k = 0, m = f->array(1); k < m; ++k) froms.push_back(f->element(k).text());
            } else {
                froms.push_back(f->text());
            }
            for (size_t k = 0; k < froms.size(); ++k)
                if (!hasState(froms[k])) f->fail("names no state: '" + froms[k] + "'");
        } else {
            froms.push_back("");
        }
        AnimatorTransitionSpec spec;
        spec.to = t.field("to").text();
        if (!hasState(spec.to)) t.field("to").fail("names no state");
        if (auto tr = t.optionalField("trigger")) {
            spec.trigger = tr->text();
            if (std::find(a.triggers.begin(), a.triggers.end(), spec.trigger) == a.triggers.end())
                tr->fail("names no trigger of the asset");
        } else {
            // Without a trigger the exit time becomes mandatory, so every transition has something
            // that sets it off.
            spec.exitTime = t.field("exitTime").number(0, 100);
            if (froms.front().empty()) t.fail("a clip-end transition needs a state to leave");
        }
        // One spec per source state, in file order: "from" ["Idle", "Run"] with "to" "Walk" stores
        // Idle to Walk, then Run to Walk, sharing trigger and exit time.
        for (const std::string& from : froms) {
            spec.from = from;
            a.transitions.push_back(spec);
        }
    }
    return a;
}

SoldierSpec readSoldier(const Node& n) {
    n.expectObject(
        {"name", "bodyLayer", "parts", "agent", "gun", "shooter", "radar", "phone", "animator", "damage"});
    SoldierSpec s;
    s.name = n.field("name").text();
    s.bodyLayer = n.field("bodyLayer").integer(0, 31);
    // Shot layers must contain 11 and must not contain the body layer, so a body on layer 11 could
    // never satisfy both.
    if (s.bodyLayer == 11) n.field("bodyLayer").fail("is the player's layer");
    Node parts = n.field("parts");
    for (size_t i = 0, c = parts.array(1); i < c; ++i) s.parts.push_back(readPart(parts.element(i)));
    if (std::none_of(s.parts.begin(), s.parts.end(), [](const BodyPartSpec& p) { return p.name == "Chest"; }))
        parts.fail("needs a part named \"Chest\"");

    Node agent = n.field("agent");
    agent.expectObject({"walkSpeed", "runSpeed", "stoppingDistance", "acceleration", "radius"});
    s.walkSpeed = agent.field("walkSpeed").positive();
    s.runSpeed = agent.field("runSpeed").positive();
    s.stoppingDistance = agent.field("stoppingDistance").number(0, 10);
    s.acceleration = agent.field("acceleration").number(0, 100);
    s.agentRadius = agent.field("radius").positive();

    Node gun = n.field("gun");
    gun.expectObject({"idle", "walking", "shooting", "run", "muzzle"});
    s.idleGun = readPose(gun.field("idle"));
    s.walkingGun = readPose(gun.field("walking"));
    s.shootingGun = readPose(gun.field("shooting"));
    s.runGun = readPose(gun.field("run"));
    s.muzzle = detail::vec3(gun.field("muzzle"));

    Node shooter = n.field("shooter");
    shooter.expectObject({"layers", "totalBullets", "damage", "sound"});
    Node layers = shooter.field("layers");
    for (size_t i = 0, c = layers.array(1); i < c; ++i) {
        int l = layers.element(i).integer(0, 31);
        if (l == s.bodyLayer)
            layers.element(i).fail("is the soldier's own body layer; the shot would hit itself");
        s.shotLayers.push_back(l);
    }
    if (std::find(s.shotLayers.begin(), s.shotLayers.end(), 11) == s.shotLayers.end())
        layers.fail("must include the player's layer 11");
    s.totalBullets = shooter.field("totalBullets").integer(1, 1000);
    s.damage = shooter.field("damage").positive();
    s.shotSound = shooter.field("sound").text();

    Node radar = n.field("radar");
    radar.expectObject({"range", "eyeHeight", "eyeYaws"});
    s.radarRange = radar.field("range").positive();
    s.eyeHeight = radar.field("eyeHeight").positive();
    Node yaws = radar.field("eyeYaws");
    size_t count = yaws.array(kEyes);
    // Makes the count exact, so twelve yaws are refused too. Only the count and each angle's range
    // are checked; the left-to-right order is up to the file.
    if (count != kEyes) yaws.fail("must hold eleven eyes, far left to far right");
    for (size_t i = 0; i < count; ++i) s.eyeYaws.push_back(yaws.element(i).number(-180, 180));
    s.phone = detail::vec3(n.field("phone"));
    s.animator = readAnimator(n.field("animator"));
    Node damage = n.field("damage");
    damage.expectObject({"hitPoints", "attackForce", "removeBody", "bodyStayTime", "gunStayTime", "dieSound",
                         "headShotSound", "gunPickup"});
    s.hitPoints = damage.field("hitPoints").positive();
    s.attackForce = damage.field("attackForce").number(0, 1000);
    s.removeBody = damage.field("removeBody").boolean();
    s.bodyStayTime = damage.field("bodyStayTime").number(0, 3600);
    // Unlike bodyStayTime, the range reaches below zero, so code using this value must expect
    // negatives.
    s.gunStayTime = damage.field("gunStayTime").number(-1, 3600);
    s.dieSound = damage.field("dieSound").text();
    s.headShotSound = damage.field("headShotSound").text();
    s.gunPickup = damage.field("gunPickup").integer(0, 20);
    return s;
}

}  // namespace

// Parse errors pass through unchanged, and a Fault becomes a LoadError carrying the file and
// field. Other exception types are not caught here and reach the caller.
Loaded<SoldierSpec> loadSoldier(std::string_view path, const std::filesystem::path& root) {
    auto parsed = detail::parseContentFile(path, root);
    if (!parsed) return parsed.error();
    try {
        return readSoldier(Node(parsed.value().json, ""));
    } catch (const Fault& f) {
        return LoadError{parsed.value().file, "soldier", f.field, f.message};
    }
}

}  // namespace salvo::content
