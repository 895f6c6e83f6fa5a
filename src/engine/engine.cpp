/*
 * Drives component lifecycles, frame stepping, deferred destruction and scene switches for one
 * engine. A new component is woken and enabled, at once or when the outermost build scope closes,
 * then queued for its start, and it takes part in the repeated steps only after that. Destruction
 * merely marks its target; flushDestroyed later notifies and frees everything marked. Queues hold
 * handles rather than pointers, so each entry is looked up again before use and callbacks may
 * destroy or create things freely. A load requested during a frame waits until that frame's flush
 * is over.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/log.hpp"

namespace salvo {

namespace {
// The live engines, oldest first. This and the serial counter are the only process-wide state
// of the engine layer: everything else a run touches belongs to one engine.
std::vector<Engine*>& liveEngines() {
    // Built on first use, so an engine constructed during static initialisation still finds a
    // valid list.
    static std::vector<Engine*> engines;
    return engines;
}
uint32_t nextSerial() {
    static uint32_t serial = 0;
    return ++serial;  // 0 is never a serial: a default handle has no engine
}
// The start pass repeats while starts create new components; this bounds a runaway chain.
constexpr int kMaxStartPasses = 64;
// A long frame runs at most this many fixed steps.
constexpr int kMaxPhysicsStepsPerFrame = 20;
}  // namespace

namespace detail {
// The handle's owner is an engine serial, so a handle that outlives its engine resolves to nullptr
// instead of reaching into another engine's table.
Component* lookupComponent(Handle h) {
    Engine* e = Engine::withSerial(h.owner);
    return e ? e->lookup(h) : nullptr;
}
SceneObject* lookupObject(Handle h) {
    Engine* e = Engine::withSerial(h.owner);
    return e ? e->lookupObject(h) : nullptr;
}
}  // namespace detail

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      prefs_(std::make_unique<PrefStore>(config.prefs ? std::move(config.prefs)
                                                      : std::make_unique<MemoryPrefBackend>())),
      routines_(time_),
      delayedCalls_(time_),
      frameTime_(config.frameTime),
      serial_(nextSerial()),
      componentTable_(serial_),
      objectTable_(serial_) {
    // Joining the list comes last, so while the members above are being built current() still
    // means the previous engine, if there is one.
    liveEngines().push_back(this);
}

Engine::~Engine() {
    // Objects go first because their onDestroy steps may still use prefs, subsystems and locals.
    // The commit follows so that values written by those steps are kept, and the engine leaves the
    // live list last so handles resolve throughout.
    destroyEverything();
    prefs_->commit();
    subsystems_.clear();
    locals_.clear();
    std::erase(liveEngines(), this);
}

void Engine::destroyEverything() {
    // onDestroy steps may create objects; give those a few rounds, then free whatever is left.
    for (int round = 0; round < 4 && !objects_.empty(); ++round) {
        for (auto& o : objects_) markDestroyed(*o);
        flushDestroyed();
    }
    // Whatever survives the rounds is freed without an onDestroy call. Handles are erased before
    // any object is freed, and the raw component pointers are cleared before the objects that own
    // them.
    for (auto& o : objects_) {
        for (auto& c : o->components_) componentTable_.erase(c->handle_);
        objectTable_.erase(o->handle_);
    }
    components_.clear();
    for (StepList* l : {&frameSteps_, &lateFrameSteps_, &physicsSteps_}) l->components.clear();
    objects_.clear();
}

Engine& Engine::current() {
    if (liveEngines().empty()) {
        std::fprintf(stderr,
                     "salvo: no engine is running; create a salvo::Engine before using scene objects\n");
        std::abort();
    }
    return *liveEngines().back();
}

bool Engine::hasCurrent() {
    return !liveEngines().empty();
}

Engine* Engine::withSerial(uint32_t serial) {
    // Serials start at 1, so 0 marks a default handle and needs no search.
    if (serial == 0) return nullptr;
    auto& engines = liveEngines();
    // Newest first: nearly every lookup is for the current engine.
    for (auto it = engines.rbegin(); it != engines.rend(); ++it)
        if ((*it)->serial_ == serial) return *it;
    return nullptr;
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    ref.handle_ = objectTable_.insert(&ref);
    objects_.push_back(std::move(obj));
    if (parent) ref.setParent(parent, false);
    return ref;
}

SceneObject* Engine::instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!t) {
        logError("instantiate: the template" + (t.name.empty() ? std::string() : " '" + t.name + "'") +
                 " has no builder; set it in the scene before instantiating");
        return nullptr;
    }
    SceneObject* root;
    {
        // Parent, position and rotation are set while the scope is open, so wake and onEnable see
        // the object in its final place. Inside an outer build scope, waking waits for that one to
        // close.
        BuildScope scope(*this);
        root = &t.build(*this);
        if (parent) root->setParent(parent, false);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    return root;
}

SceneObject* Engine::instantiate(const Template& t) {
    return instantiate(t, Vec3{}, Quat{});
}

// Only marks: the memory stays valid until flushDestroyed, but clearing runnable_ stops the
// repeated steps at once. The walk goes into the children even when this object is already marked,
// which catches children attached since.
void Engine::markDestroyed(SceneObject& o) {
    if (!o.destroyPending_) {
        o.destroyPending_ = true;
        destroyQueued_ = true;
        for (auto& c : o.components_) c->runnable_ = false;
    }
    for (SceneObject* c : o.children_) markDestroyed(*c);
}

void Engine::destroy(SceneObject& object) {
    markDestroyed(object);
}

void Engine::destroy(SceneObject& object, float delaySeconds) {
    // A zero or negative delay marks the object immediately. Otherwise the due time is in game
    // time, so a time scale of 0 holds the destruction back.
    if (delaySeconds <= 0) {
        destroy(object);
        return;
    }
    timedDestroys_.push_back({ObjectRef(&object), time_.time() + delaySeconds});
}

void Engine::destroy(Component& component) {
    if (!component.destroyPending_) {
        component.destroyPending_ = true;
        destroyQueued_ = true;
        component.runnable_ = false;
    }
}

void Engine::keepAcrossLoads(SceneObject& object) {
    // The flag goes on the topmost ancestor because a scene load examines root objects only, and
    // destroying a root takes its whole subtree along.
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->keepAcrossLoads_ = true;
}

// Linear search in creation order. Inactive objects and those awaiting destruction are passed
// over, so a later object of the same name can be the result.
SceneObject* Engine::findObject(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerComponent(Component& c) {
    c.handle_ = componentTable_.insert(&c);
    components_.push_back(&c);
    // Every component joins all three lists; runStep later removes it from those whose step bit it
    // does not have.
    for (StepList* l : {&frameSteps_, &lateFrameSteps_, &physicsSteps_}) l->components.push_back(&c);
    // Outside a build scope the component wakes right here, before the caller gets the chance to
    // set any values on it.
    if (buildDepth_ > 0) {
        c.wakeQueued_ = true;
        pendingWake_.push_back(c.handle_);
    } else {
        componentActivated(c);
    }
}

void Engine::componentActivated(Component& c) {
    // A component still queued by a build scope is turned away here, so activating its object
    // during the build cannot wake it early; endBuild comes back for it.
    if (c.isDestroyPending() || c.wakeQueued_ || !c.object_->activeInHierarchy()) return;
    if (!c.woken_) {
        // Set before the call, so a wake that toggles its own object's activity does not wake the
        // component twice.
        c.woken_ = true;
        c.wake();
    }
    // Wake may have disabled, deactivated or destroyed it.
    if (c.enabled_ && !c.enabledNotified_ && !c.isDestroyPending() && c.object_->activeInHierarchy())
        notifyEnabled(c);
}

void Engine::notifyEnabled(Component& c) {
    if (c.enabledNotified_) return;
    // The flag changes before onEnable runs, so a nested call returns early. startQueued_ keeps a
    // component that is disabled and enabled again before its start from being queued twice.
    c.enabledNotified_ = true;
    refreshRunnable(c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.handle_);
    }
    c.onEnable();
}

void Engine::notifyDisabled(Component& c) {
    // onDisable is paired with an earlier onEnable: a component that was never enabled, or was
    // already disabled, gets no call.
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    refreshRunnable(c);
    c.onDisable();
}

void Engine::objectActivationChanged(SceneObject& root, bool nowActive) {
    // Collect first: the steps called below may change the tree. A change made from inside one
    // of those steps collects into the next buffer, so each depth reuses its own storage.
    if (activationDepth_ == activationBuffers_.size()) activationBuffers_.emplace_back();
    // This reference must survive nested calls that append buffers, which a deque guarantees and a
    // vector would not. The outermost call uses buffer 0, a change made from within one of its
    // steps uses buffer 1, and the guard below steps back on every exit.
    ActivationBuffers& buf = activationBuffers_[activationDepth_];
    struct Depth {
        size_t& d;
        explicit Depth(size_t& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(activationDepth_);
    std::vector<SceneObject*>& objs = buf.objects;
    objs.clear();
    root.collectActiveSubtree(objs);
    std::vector<Handle>& comps = buf.components;
    comps.clear();
    for (SceneObject* o : objs)
        for (auto& c : o->components_) comps.push_back(c->handle_);
    for (Handle h : comps) {
        Component* c = lookup(h);
        if (!c) continue;
        if (nowActive) {
            // Activity is checked again because an earlier callback in this loop may have
            // reactivated the object. Routines stop even for a component that was already
            // disabled, since notifyDisabled returning early does not skip stopAll.
            componentActivated(*c);
        } else if (!c->object_->activeInHierarchy()) {
            notifyDisabled(*c);
            routines_.stopAll(h);
        }
    }
}

void Engine::endBuild() {
    if (--buildDepth_ > 0) return;
    while (!pendingWake_.empty()) {
        std::vector<Handle> batch;
        batch.swap(pendingWake_);
        // The whole batch is unmarked before any of it wakes. A wake that activates another object
        // of the batch can then wake its components right away, and woken_ prevents a second wake
        // when the loop reaches them.
        for (Handle h : batch)
            if (Component* c = lookup(h)) c->wakeQueued_ = false;
        for (Handle h : batch)
            if (Component* c = lookup(h)) componentActivated(*c);
    }
}

void Engine::runStarts() {
    // Each pass handles the starts queued by the pass before. Those still waiting after the last
    // permitted pass stay in pendingStart_ for the next call.
    for (int pass = 0; pass < kMaxStartPasses && !pendingStart_.empty(); ++pass) {
        // The two lists trade storage, so queueing starts allocates only past the largest batch yet.
        std::vector<Handle> batch = std::move(spareStartBatch_);
        batch.clear();
        batch.swap(pendingStart_);
        for (Handle h : batch) {
            Component* c = lookup(h);
            if (!c) continue;
            // Cleared before the checks, so a component disabled while waiting is skipped now but
            // can be queued again by its next enable.
            c->startQueued_ = false;
            if (c->started_ || !c->enabledNotified_ || c->isDestroyPending()) continue;
            c->started_ = true;
            ++startCount_;
            refreshRunnable(*c);
            c->start();
        }
        batch.clear();
        spareStartBatch_ = std::move(batch);
    }
}

void Engine::runPhysicsSteps() {
    time_.physicsAccumulator_ += time_.deltaTime_;
    int steps = 0;
    // With fixedDeltaTime 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The
    // small tolerance keeps rounding from losing a step that is due.
    while (time_.physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        time_.physicsAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inPhysicsStep_ = true;
        runStep<&Component::physicsStep>(physicsSteps_);
        // Walked by index because a subsystem created during the call is appended to the vector,
        // which would invalidate iterators.
        for (size_t i = 0; i < subsystems_.size(); ++i)
            subsystems_[i].second->physicsStep(time_.fixedDeltaTime);
        time_.inPhysicsStep_ = false;
        // Components created in this step start before the next one, so they can take part in it
        // within the same frame.
        runStarts();
    }
    // Reaching the limit discards the remaining time, so one long stall does not make the
    // following frames run at the limit too.
    if (steps == kMaxPhysicsStepsPerFrame) time_.physicsAccumulator_ = 0;
}

void Engine::flushDestroyed() {
    if (!destroyQueued_) return;
    destroyQueued_ = false;
    // 1. Tell every doomed component, until the notifications doom no more.
    for (;;) {
        std::vector<Handle> doomed;
        for (Component* c : components_)
            if (c->isDestroyPending() && !c->destroyNotified_) doomed.push_back(c->handle_);
        if (doomed.empty()) break;
        for (Handle h : doomed) {
            Component* c = lookup(h);
            if (!c) continue;
            // Set before the callbacks so each component is told once. It gets onDisable first if
            // it was enabled, then onDestroy only if it ever woke.
            c->destroyNotified_ = true;
            notifyDisabled(*c);
            if (c->woken_) c->onDestroy();
        }
    }
    // The callbacks may have raised the flag again, but everything they marked is freed below in
    // this same flush.
    destroyQueued_ = false;
    // 2. Free them: handles first, so every reference reads as absent from here on.
    for (Component* c : components_) {
        if (!c->isDestroyPending()) continue;
        routines_.stopAll(c->handle_);
        delayedCalls_.cancelAll(c->handle_);
        componentTable_.erase(c->handle_);
    }
    std::erase_if(components_, [](Component* c) { return c->isDestroyPending(); });
    for (StepList* l : {&frameSteps_, &lateFrameSteps_, &physicsSteps_})
        std::erase_if(l->components, [](Component* c) { return c->isDestroyPending(); });
    for (auto& o : objects_) {
        if (o->destroyPending_) {
            // Only a surviving parent needs its child list corrected; a doomed one is freed in the
            // same flush.
            if (o->parent_ && !o->parent_->destroyPending_) std::erase(o->parent_->children_, o.get());
            objectTable_.erase(o->handle_);
        } else {
            std::erase_if(o->components_, [](auto& c) { return c->destroyPending_; });
        }
    }
    // The owners go last, once no component list or handle table points into them.
    std::erase_if(objects_, [](auto& o) { return o->destroyPending_; });
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(int buildIndex) {
    // Only one direct request is kept, so the latest call wins. A request made by a builder or a
    // wake also waits, and is served at the end of the next step.
    if (inFrame_ || loadingScene_) {
        pendingLoad_ = buildIndex;
    } else {
        performSceneLoad(buildIndex);
    }
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    if (!scenes_.find(buildIndex)) {
        logError("no scene with build index " + std::to_string(buildIndex) +
                 " in the scene table; add it with scenes().add before loading it");
        // An unknown index counts as done at once, so code waiting on isDone does not hang, but it
        // must read failed to tell the outcomes apart.
        load->failed = true;
        load->isDone = true;
        return load;
    }
    asyncQueue_.push_back({load, std::max(1, asyncLoadFrames)});
    return load;
}

void Engine::performSceneLoad(int buildIndex) {
    const SceneEntry* entry = scenes_.find(buildIndex);
    if (!entry) {
        logError("no scene with build index " + std::to_string(buildIndex) +
                 " in the scene table; add it with scenes().add before loading it");
        return;
    }
    // Marking the roots is enough, as markDestroyed covers their children. The flush then frees
    // the old scene before the new one is built.
    for (auto& o : objects_)
        if (!o->parent_ && !o->keepAcrossLoads_) markDestroyed(*o);
    flushDestroyed();
    activeIndex_ = buildIndex;
    activeName_ = entry->name;
    time_.timeSinceLevelLoad_ = 0;
    // A scene starts at normal speed: a slow motion or pause of the scene left never carries over.
    time_.timeScale = 1.0f;
    sceneLoading.raise(activeIndex_, activeName_);
    auto build = entry->build;  // the builder may touch the table
    loadingScene_ = true;
    {
        // Closing this scope wakes the new components while loadingScene_ is still true, so a
        // loadScene call from a wake is deferred instead of nesting.
        BuildScope scope(*this);
        build(*this);
    }
    loadingScene_ = false;
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->sceneLoaded();
    sceneLoaded.raise(activeIndex_, activeName_);
}

void Engine::processPendingLoads() {
    // With asyncLoadFrames at 2, progress reads 0.45 after the first frame and 0.9 after the
    // second. It stays at 0.9 while allowActivation is false, and reaches 1 only after the switch.
    for (auto& a : asyncQueue_) {
        --a.framesLeft;
        float total = static_cast<float>(std::max(1, asyncLoadFrames));
        a.load->progress =
            std::min(0.9f, 0.9f * (1.0f - static_cast<float>(std::max(0, a.framesLeft)) / total));
    }
    // One scene switch per frame: the first finished asynchronous load, else a direct load.
    for (size_t i = 0; i < asyncQueue_.size(); ++i) {
        auto& a = asyncQueue_[i];
        if (a.framesLeft <= 0 && a.load->allowActivation) {
            // The record is copied out because erasing the entry invalidates a. Any waiting direct
            // load is dropped before the switch, so a request made by the new scene itself
            // survives.
            auto load = a.load;
            asyncQueue_.erase(asyncQueue_.begin() + static_cast<long>(i));
            pendingLoad_ = -1;
            performSceneLoad(load->buildIndex);
            load->progress = 1.0f;
            load->isDone = true;
            return;
        }
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        performSceneLoad(index);
    }
}

// ---------------------------------------------------------------- frames

void Engine::step() {
    step(frameTime_);
}

void Engine::step(float frameTime) {
    inFrame_ = true;
    // The cap applies before the scale: a frame of 0.5 with a maximum of 0.1 and a scale of 0.5
    // advances game time by 0.05, while realtime_ advances by the full 0.5. A negative scale
    // counts as 0.
    float scale = std::max(0.0f, time_.timeScale);
    float scaled = std::min(frameTime, time_.maximumDeltaTime) * scale;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = frameTime;
    time_.deltaTime_ = scaled;
    // Moves a fifth of the way to the new value each frame: from 0.010, a frame of 0.020 gives
    // 0.012. The first frame seeds it directly.
    time_.smoothDeltaTime_ =
        time_.frameCount_ == 1 ? scaled : time_.smoothDeltaTime_ + (scaled - time_.smoothDeltaTime_) * 0.2f;
    time_.time_ += scaled;
    time_.timeSinceLevelLoad_ += scaled;
    time_.realtime_ += frameTime;

    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->beforeFrame();
    runStarts();
    runPhysicsSteps();
    runStarts();
    runStep<&Component::frameStep>(frameSteps_);
    routines_.resumeFrame();
    delayedCalls_.run();
    if (!timedDestroys_.empty()) {
        // destroy only marks and runs no callbacks, so the list cannot change during this loop.
        // Entries whose target vanished earlier are removed along with the due ones.
        for (auto& d : timedDestroys_)
            if (d.due <= time_.time_ + 1e-6)
                if (SceneObject* o = d.target.get()) destroy(*o);
        std::erase_if(timedDestroys_, [this](auto& d) { return !d.target || d.due <= time_.time_ + 1e-6; });
    }
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->afterFrameStep();
    runStep<&Component::lateFrameStep>(lateFrameSteps_);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->afterLateFrameStep();
    routines_.resumeEndOfFrame();
    // Flushing before the commit lets preferences written in onDestroy be saved in the same frame.
    // inFrame_ drops before pending loads are processed, since the frame's steps are over by then.
    flushDestroyed();
    prefs_->commit();
    inFrame_ = false;
    processPendingLoads();
}

// Components created during the step join its end and run in it, as they are appended.
template <void (Component::*Step)()>
void Engine::runStep(StepList& list) {
    bool drop = false;
    const uint8_t bit = list.bit;
    // Indexing tolerates appends during the step, and removal waits until the loop is done so no
    // entry is skipped.
    for (size_t i = 0; i < list.components.size(); ++i) {
        Component* c = list.components[i];
        if (!(c->repeatedSteps_ & bit)) {
            drop = true;
            continue;
        }
        if (c->runnable_) {
            (c->*Step)();
            // The bit is read again because it may have been cleared during the call. A component
            // that is merely not runnable keeps its place in the list.
            drop = drop || !(c->repeatedSteps_ & bit);
        }
    }
    if (drop) std::erase_if(list.components, [bit](Component* c) { return !(c->repeatedSteps_ & bit); });
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Engine::runSeconds(double seconds, int maxFrames) {
    double target = time_.time_ + seconds;
    // The frame limit ends the loop when game time stands still, as it does at a time scale of 0.
    for (int i = 0; i < maxFrames && time_.time_ + 1e-9 < target; ++i) step();
}

void Engine::sendApplicationFocus(bool hasFocus) {
    // Handles are gathered first because a callback may add components and so invalidate an
    // iteration over components_.
    std::vector<Handle> hs;
    for (Component* c : components_)
        if (c->enabledNotified_) hs.push_back(c->handle_);
    for (Handle h : hs)
        if (Component* c = lookup(h)) c->onApplicationFocus(hasFocus);
}

void Engine::sendApplicationPause(bool paused) {
    std::vector<Handle> hs;
    for (Component* c : components_)
        if (c->enabledNotified_) hs.push_back(c->handle_);
    for (Handle h : hs)
        if (Component* c = lookup(h)) c->onApplicationPause(paused);
}

}  // namespace salvo
