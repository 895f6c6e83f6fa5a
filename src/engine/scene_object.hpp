#pragma once
// A scene object: a named node of the scene tree that carries a transform and components.
// The engine owns every object; objects own their components.
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace salvo {

class Component;
class Engine;

class SceneObject {
  public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    // Physics layer, 0..31. An out-of-range layer is refused with a log line.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Active in the scene only when it and every parent are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    SceneObject* parent() const { return parent_; }
    // Re-parents; keeps the world pose unless keepWorld is false. nullptr makes it a root.
    void setParent(SceneObject* parent, bool keepWorld = true);
    size_t childCount() const { return children_.size(); }
    // Absent (nullptr) when the index is out of range.
    SceneObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Room for `n` children, so attaching that many later allocates nothing.
    void reserveChildren(size_t n) { children_.reserve(n); }
    // First direct child with this name, or nullptr.
    SceneObject* findChild(std::string_view name) const;
    bool isChildOf(const SceneObject& ancestor) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Adds a component; outside a scene build or instantiation its wake and enable run at once.
    template <class T, class... Args>
    T* addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Depth first, this object included.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Handle handle() const { return handle_; }
    Engine& engine() const { return *engine_; }
    bool isDestroyPending() const { return destroyPending_; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

  private:
    friend class Engine;
    Component* attach(std::unique_ptr<Component> c);
    void collectActiveSubtree(std::vector<SceneObject*>& out);

    Engine* engine_;
    Handle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool keepAcrossLoads_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

}  // namespace salvo
