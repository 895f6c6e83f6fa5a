#pragma once
// The engine: owns the scene's objects, runs the frame loop and the lifecycle, loads scenes.
// The live engines form a stack; the newest is current, and components reach it through
// Engine::current(). Engines may end in any order: the stack drops each one as it goes.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/component.hpp"
#include "engine/delayed_calls.hpp"
#include "engine/engine_locals.hpp"
#include "engine/notification.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/scene_object.hpp"
#include "engine/scene_table.hpp"
#include "engine/subsystem.hpp"
#include "engine/template.hpp"
#include "engine/time.hpp"

namespace salvo {

struct EngineConfig {
    uint64_t seed = 1;
    float frameTime = 1.0f / 60.0f;
    std::unique_ptr<PrefBackend> prefs;  // in-memory when empty
};

// Progress of an asynchronous scene load.
struct SceneLoad {
    int buildIndex = -1;
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false;  // no scene with that build index
    bool allowActivation = true;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();
    // The live engine whose handles carry this serial; nullptr once it has ended.
    static Engine* withSerial(uint32_t serial);
    uint32_t serial() const { return serial_; }
    Component* lookup(Handle h) const { return componentTable_.get(h); }
    SceneObject* lookupObject(Handle h) const { return objectTable_.get(h); }

    Time& time() { return time_; }
    Random& random() { return random_; }
    PrefStore& prefs() { return *prefs_; }
    SceneTable& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    // The slots behind EngineLocal statics (engine/engine_local.hpp).
    EngineLocals& locals() { return locals_; }

    // ---- objects ----
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Makes a fresh copy of a template. Its components wake and enable when it is complete,
    // and start before their first frame step. Absent template: logs and returns nullptr.
    SceneObject* instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    SceneObject* instantiate(const Template& t);
    // Destruction happens at the end of the frame; until then the target still reads as present.
    void destroy(SceneObject& object);
    void destroy(SceneObject& object, float delaySeconds);
    void destroy(Component& component);
    void keepAcrossLoads(SceneObject& object);

    // First live component of type T on an active object, in creation order.
    template <class T>
    T* findFirst() const;
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const;
    // The same into `out` (emptied first), so a caller that scans often reuses one buffer.
    template <class T>
    void findAll(std::vector<T*>& out, bool includeInactive = false) const;
    SceneObject* findObject(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Components started so far: a frame that starts some sets up new objects (for statistics).
    uint64_t startCount() const { return startCount_; }

    // Opens a build scope: components created inside wake and enable together when the
    // outermost scope closes, so builders can set authored values after adding a component.
    class BuildScope {
      public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope() { e_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& e_;
    };

    // ---- scenes ----
    // Loads at the end of the current frame (at once when no frame is running).
    void loadScene(int buildIndex);
    // Loads in a later frame; the returned record shows progress.
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return activeIndex_; }
    const std::string& activeSceneName() const { return activeName_; }
    // Frames an asynchronous load takes before it activates.
    int asyncLoadFrames = 2;

    // ---- frames ----
    void step();
    void step(float frameTime);
    void runFrames(int n);
    // Runs frames until `seconds` of game time have passed (at most maxFrames frames).
    void runSeconds(double seconds, int maxFrames = 1'000'000);
    float frameTime() const { return frameTime_; }
    void setFrameTime(float t) { frameTime_ = t; }
    bool inFrame() const { return inFrame_; }

    void sendApplicationFocus(bool hasFocus);
    void sendApplicationPause(bool paused);
    // Set by quit(); the host loop ends when it reads true.
    bool quitRequested() const { return quitRequested_; }
    void quit() { quitRequested_ = true; }

    // Raised when a scene starts to load, once the previous scene is gone and before the new
    // one's objects are built (and wake): build index and name.
    Notification<int, const std::string&> sceneLoading;
    // Raised after a scene has been built and has woken: build index and name.
    Notification<int, const std::string&> sceneLoaded;

    // ---- subsystems ----
    template <class S, class... Args>
    S& subsystem(Args&&... args);
    template <class S>
    S* findSubsystem() const;

  private:
    friend class SceneObject;
    friend class Component;
    void registerComponent(Component& c);
    void componentActivated(Component& c);
    void notifyEnabled(Component& c);
    void notifyDisabled(Component& c);
    void objectActivationChanged(SceneObject& root, bool nowActive);
    void endBuild();
    void runStarts();
    void runPhysicsSteps();
    void flushDestroyed();
    void markDestroyed(SceneObject& o);
    void performSceneLoad(int buildIndex);
    void processPendingLoads();
    void destroyEverything();

    Time time_;
    Random random_;
    std::unique_ptr<PrefStore> prefs_;
    SceneTable scenes_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    float frameTime_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;  // every live component, in creation order
    // The components that may override each repeated step, in creation order.
    struct StepList {
        std::vector<Component*> components;
        uint8_t bit;
    };
    StepList frameSteps_{{}, Component::kFrameStepBit};
    StepList lateFrameSteps_{{}, Component::kLateFrameStepBit};
    StepList physicsSteps_{{}, Component::kPhysicsStepBit};
    template <void (Component::*Step)()>
    static void runStep(StepList& list);
    static void refreshRunnable(Component& c) {
        c.runnable_ = c.started_ && c.enabledNotified_ && !c.isDestroyPending();
    }
    struct ActivationBuffers {
        std::vector<SceneObject*> objects;
        std::vector<Handle> components;
    };
    std::deque<ActivationBuffers> activationBuffers_;  // by nesting depth; a deque keeps them in place
    size_t activationDepth_ = 0;
    std::vector<Handle> pendingWake_;
    std::vector<Handle> pendingStart_;
    std::vector<Handle> spareStartBatch_;
    uint64_t startCount_ = 0;
    bool destroyQueued_ = false;
    struct TimedDestroy {
        ObjectRef target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;

    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool loadingScene_ = false;
    bool quitRequested_ = false;
    int activeIndex_ = -1;
    std::string activeName_;
    int pendingLoad_ = -1;
    struct AsyncEntry {
        std::shared_ptr<SceneLoad> load;
        int framesLeft;
    };
    std::vector<AsyncEntry> asyncQueue_;

    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
    EngineLocals locals_;
    uint32_t serial_;
    HandleTable<Component> componentTable_;
    HandleTable<SceneObject> objectTable_;
};

template <class T>
T* Engine::findFirst() const {
    for (Component* c : components_) {
        if (c->isDestroyPending() || !c->object().activeInHierarchy()) continue;
        if (auto* t = detail::componentCast<T>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findAll(bool includeInactive) const {
    std::vector<T*> out;
    findAll(out, includeInactive);
    return out;
}

template <class T>
void Engine::findAll(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (Component* c : components_) {
        if (c->isDestroyPending() || (!includeInactive && !c->object().activeInHierarchy())) continue;
        if (auto* t = detail::componentCast<T>(c)) out.push_back(t);
    }
}

template <class S, class... Args>
S& Engine::subsystem(Args&&... args) {
    if (S* s = findSubsystem<S>()) return *s;
    auto p = std::make_unique<S>(*this, std::forward<Args>(args)...);
    S& ref = *p;
    subsystems_.emplace_back(std::type_index(typeid(S)), std::move(p));
    return ref;
}

template <class S>
S* Engine::findSubsystem() const {
    for (auto& [t, s] : subsystems_)
        if (t == std::type_index(typeid(S))) return static_cast<S*>(s.get());
    return nullptr;
}

}  // namespace salvo
