/*
 * Puts named colliders into a scene and records the callbacks they cause. The two builders create
 * one object per call and return its collider, from which the caller reaches the object through
 * object(). EventLog is attached to an object and appends text to a vector supplied by the caller.
 */
#pragma once
// Small builders for physics scenes in tests.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"

namespace salvo::testing {

// The size is the full extent around the centre: a depth of 0.5 at z 5 puts the near face at z
// 4.75.
inline BoxCollider& addBox(Engine& e, const std::string& name, Vec3 pos, Vec3 size, int layer = 0,
                           bool trigger = false) {
    SceneObject& o = e.createObject(name);
    o.transform().setPosition(pos);
    o.setLayer(layer);
    auto* c = o.addComponent<BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return *c;
}

inline SphereCollider& addSphere(Engine& e, const std::string& name, Vec3 pos, float radius, int layer = 0,
                                 bool trigger = false) {
    SceneObject& o = e.createObject(name);
    o.transform().setPosition(pos);
    o.setLayer(layer);
    auto* c = o.addComponent<SphereCollider>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return *c;
}

// Records the trigger and contact steps it receives as "<object>.<step>:<other object>".
struct EventLog : Component {
    // Not owned. The callbacks write through it unchecked, so it must be set and must outlive
    // them.
    std::vector<std::string>* out = nullptr;
    explicit EventLog(std::vector<std::string>* o) : out(o) {}
    // The receiver's name comes first: a zone entered by the player records "zone.enter:player",
    // while the player's own recorder writes "player.enter:zone".
    void add(const char* what, Collider& other) {
        out->push_back(object().name() + "." + what + ":" + other.object().name());
    }
    void onTriggerEnter(Collider& other) override { add("enter", other); }
    void onTriggerStay(Collider& other) override { add("stay", other); }
    void onTriggerExit(Collider& other) override { add("exit", other); }
    void onContactStart(const Contact& c) override { add("contact", *c.otherCollider); }
};

}  // namespace salvo::testing
