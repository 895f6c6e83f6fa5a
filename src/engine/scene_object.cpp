/*
 * Maintains the scene tree: parent and child links, effective activity and attached components. An
 * object counts as active only if its whole parent chain is, so setActive and setParent compare
 * that result before and after their edit and tell the engine only when it flipped. Links between
 * objects are plain pointers, while components are owned here and registered with the engine on
 * attach.
 */
#include "engine/scene_object.hpp"

#include <algorithm>
#include <string>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

// Defined here, where Component is a complete type, because destroying the pointers in components_
// needs that.
SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        logError("object '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31; kept layer " +
                 std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool nowActive = activeInHierarchy();
    // Under an inactive parent both results are false, so only the flag changes and the engine is
    // not told.
    if (wasActive != nowActive) engine_->objectActivationChanged(*this, nowActive);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so it also refuses an object as its own parent. A
    // cycle would make activeInHierarchy loop forever.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            logError("object '" + name_ + "' cannot become a child of its own descendant '" + parent->name_ +
                     "'");
            return;
        }
    }
    // The world pose and activity are read while the old parent is still linked, since both depend
    // on the parent chain.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.noteChange();
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) engine_->objectActivationChanged(*this, nowActive);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Component* SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before registration, so code run from there can already reach the object.
    raw->object_ = this;
    components_.push_back(std::move(c));
    engine_->registerComponent(*raw);
    return raw;
}

void SceneObject::collectActiveSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    // An inactive child cuts off its whole branch; the starting object is added without a check.
    for (SceneObject* c : children_)
        if (c->activeSelf_) c->collectActiveSubtree(out);
}

}  // namespace salvo
