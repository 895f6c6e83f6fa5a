#pragma once
// A component: behaviour attached to a scene object. The engine calls its steps in the order
// written in docs/engine-lifecycle.md.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/handle.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/scene_object.hpp"

namespace salvo {

class Collider;
struct Contact;
class Engine;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Engine& engine() const { return object_->engine(); }
    Handle handle() const { return handle_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool isDestroyPending() const { return destroyPending_ || object_->isDestroyPending(); }

    // Steps. Every one is optional.
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The three repeated steps: the engine calls each only on the components that override it
    // (these empty ones record that they ran, and the engine leaves the component out after).
    virtual void frameStep() { repeatedSteps_ &= ~kFrameStepBit; }
    virtual void lateFrameStep() { repeatedSteps_ &= ~kLateFrameStepBit; }
    virtual void physicsStep() { repeatedSteps_ &= ~kPhysicsStepBit; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactStart(const Contact& /*contact*/) {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onDestroy() {}

    // Routines run on this component and end with it (destruction, or its object's deactivation).
    // The routine runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Operations callable by name: by delayed calls, clip events and scene-bound events.
    // Returns false (and logs) when the component has no operation of that name.
    bool call(std::string_view operation);
    bool hasOperation(std::string_view operation) const;

    // Named delayed calls, in game time.
    void invoke(std::string_view operation, float delaySeconds);
    void invokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    template <class T>
    T* getComponent() const {
        return object_->getComponent<T>();
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        return object_->getComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        return object_->getComponentInParent<T>();
    }

    bool woken() const { return woken_; }
    bool started() const { return started_; }

  protected:
    // Makes an operation callable by name. Register in the constructor.
    void defineOperation(std::string name, std::function<void()> fn);

  private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    Handle handle_;
    bool enabled_ = true;
    bool woken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable ran and onDisable has not
    bool destroyPending_ = false;
    bool startQueued_ = false;
    bool wakeQueued_ = false;
    bool destroyNotified_ = false;
    // Started, enabled and not being destroyed (with its object): kept by the engine at each
    // change, so the repeated steps test one flag and never reach the object.
    bool runnable_ = false;
    static constexpr uint8_t kFrameStepBit = 1, kLateFrameStepBit = 2, kPhysicsStepBit = 4;
    uint8_t repeatedSteps_ = kFrameStepBit | kLateFrameStepBit | kPhysicsStepBit;  // may be overridden
    // Looked up by view: calling an operation by name copies no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Operations = std::unordered_map<std::string, std::function<void()>, NameHash, std::equal_to<>>;
    // Out of line and made by the first operation defined: most components have none, and a
    // small component keeps its own fields on the same cache line as the engine's flags.
    std::unique_ptr<Operations> operations_;
};

// ---- SceneObject templates that need Component ----

namespace detail {

// dynamic_cast<T*>(c), remembered per dynamic type of c: a frame asks the same questions of the
// same few component types again and again, and a cast that fails compares type names all the
// way up the class tree. Without virtual bases the answer (null, or the pointer's offset) is the
// same for every object of one dynamic type.
template <class T>
T* componentCast(Component* c) {
    constexpr size_t kSlots = 64;
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNotA;
    };
    thread_local std::array<Slot, kSlots> slots{};
    const std::type_info* type = &typeid(*c);
    size_t at = (reinterpret_cast<uintptr_t>(type) >> 4) % kSlots;
    for (size_t i = 0; i < kSlots; ++i, at = (at + 1) % kSlots) {
        Slot& s = slots[at];
        if (s.type == type) {
            if (s.offset == kNotA) return nullptr;
            return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + s.offset));
        }
        if (!s.type) {
            T* t = dynamic_cast<T*>(c);
            s.type = type;
            s.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
            return t;
        }
    }
    return dynamic_cast<T*>(c);  // more types asked about than remembered
}

}  // namespace detail

template <class T, class... Args>
T* SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(attach(std::move(c)));
}

template <class T>
T* SceneObject::getComponent() const {
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = detail::componentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = detail::componentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (SceneObject* ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (SceneObject* ch : children_)
        for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace salvo
