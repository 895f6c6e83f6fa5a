#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo {

AnimatorController& AnimatorController::addState(std::string name, AnimationClip clip, float speed) {
    // Must come before the push below, which moves name away.
    if (defaultState_.empty()) defaultState_ = name;
    // advanceTime() fires events in list order, so the list has to be in time order. The sort is
    // not stable: events with equal times may swap places.
    std::sort(clip.events.begin(), clip.events.end(),
              [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
    triggers_.insert(std::move(name));
    return *this;
}

AnimatorController& AnimatorController::addTransition(std::string from, std::string to, std::string trigger) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    return addTransition(std::move(t));
}

AnimatorController& AnimatorController::addAnyStateTransition(std::string to, std::string trigger,
                                                              bool toSelf) {
    // An empty from is what marks an any-state transition for addTransition() and conditionsMet().
    AnimatorTransition t;
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    t.canTransitionToSelf = toSelf;
    return addTransition(std::move(t));
}

AnimatorController& AnimatorController::addExitTransition(std::string from, std::string to, float exitTime) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return addTransition(std::move(t));
}

AnimatorController& AnimatorController::addTransition(AnimatorTransition t) {
    // Using a trigger in a transition also defines it, so addTrigger() is needed just for names
    // that no transition uses.
    if (!t.trigger.empty()) triggers_.insert(t.trigger);
    // A transition with neither a trigger nor an exit time would fire every step: make it wait
    // for the clip's end.
    if (t.trigger.empty()) t.hasExitTime = true;
    // Any-state transitions are looked at before a state's own.
    if (t.from.empty()) {
        // Keeps any-state transitions as a block at the front, in the order added: with [any A, X
        // to Y], adding any B gives [any A, any B, X to Y]. List order is priority, because
        // findTransition() takes the first match.
        auto it =
            std::find_if(transitions_.begin(), transitions_.end(), [](auto& x) { return !x.from.empty(); });
        transitions_.insert(it, std::move(t));
    } else {
        transitions_.push_back(std::move(t));
    }
    return *this;
}

// Returns the first state of that name when there are duplicates. The pointer goes into the states
// vector, so a later addState() can invalidate it.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool AnimatorController::hasTrigger(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

const std::string& Animator::noState() {
    // Static, so currentState() can return a reference even without a state.
    static const std::string none;
    return none;
}

void Animator::wake() {
    engine().subsystem<Animators>().add(*this);
    ensureState();
}

const AnimatorState* Animator::state() const {
    if (!bound_ || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(bound_->states().size()))
        return nullptr;
    return &bound_->states()[stateIndex_];
}

bool Animator::ensureState() {
    if (!controller) {
        stateIndex_ = -1;
        bound_ = nullptr;
        return false;
    }
    if (bound_ != controller) {
        // A new asset starts over in its default state; triggers of the old one do not carry.
        bound_ = controller;
        for (auto& t : set_) t.second = false;
        setCount_ = 0;
        // An entry for each of its triggers now, so that setting one in a later frame allocates
        // nothing.
        for (const std::string& name : bound_->triggers())
            if (std::none_of(set_.begin(), set_.end(), [&](auto& t) { return t.first == name; }))
                set_.emplace_back(name, false);
        // The event pass's copies get the room of the largest now, while the object is new.
        for (const AnimatorState& st : bound_->states()) clipCopy_ = st.clip;
        eventTargets_.reserve(object().components().size() + 4);
        stateIndex_ = -1;
        if (const AnimatorState* s = bound_->state(bound_->defaultState())) enter(*s);
    }
    return state() != nullptr;
}

// s must be an element of bound_'s own state vector, since the index comes from pointer distance.
// All fields are updated before the notification, so a handler sees the new state and may itself
// call play().
void Animator::enter(const AnimatorState& s) {
    stateIndex_ = static_cast<int>(&s - bound_->states().data());
    time_ = 0;
    includeStart_ = true;
    ++serial_;
    stateEntered.raise(s.name);
}

void Animator::setTrigger(std::string_view name) {
    if (!controller || !controller->hasTrigger(name)) {
        engine().subsystem<Animators>().warnUndefinedTrigger(controller.get(), name);
        return;
    }
    for (auto& t : set_)
        if (t.first == name) {
            setCount_ += !t.second;
            t.second = true;
            return;
        }
    set_.emplace_back(std::string(name), true);
    ++setCount_;
}

void Animator::resetTrigger(std::string_view name) {
    if (!controller || !controller->hasTrigger(name)) {
        engine().subsystem<Animators>().warnUndefinedTrigger(controller.get(), name);
        return;
    }
    for (auto& t : set_)
        if (t.first == name) {
            setCount_ -= t.second;
            t.second = false;
        }
}

bool Animator::isTriggerSet(std::string_view name) const {
    if (setCount_ == 0) return false;  // the usual case: transitions ask by name every step
    for (auto& t : set_)
        if (t.first == name) return t.second;
    return false;
}

void Animator::play(std::string_view name) {
    // Binds a new controller first, which enters its default state before the requested one.
    if (!ensureState()) return;
    const AnimatorState* s = bound_->state(name);
    if (!s) {
        logWarning("Animator on '" + object().name() + "' has no state '" + std::string(name) + "'");
        return;
    }
    enter(*s);
}

float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    if (!s) return 0;
    float len = s->clip.length;
    // An empty clip counts as fully played, so its exit transitions at 1 are ready at once.
    // Otherwise 0.75 s into a 0.5 s clip gives 1.5.
    return len > 0 ? time_ / len : 1.0f;
}

bool Animator::conditionsMet(const AnimatorTransition& t) const {
    const std::string& cur = currentState();
    if (!t.from.empty() && t.from != cur) return false;
    // Without this, an any-state transition would restart its own target while that plays.
    if (t.from.empty() && !t.canTransitionToSelf && t.to == cur) return false;
    if (!t.trigger.empty() && (triggerTaken_ || !isTriggerSet(t.trigger))) return false;
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    // An unknown target blocks the transition, which lets advance() dereference the lookup without
    // a null check.
    return bound_->state(t.to) != nullptr;
}

const AnimatorTransition* Animator::findTransition() const {
    for (auto& t : bound_->transitions())
        if (conditionsMet(t)) return &t;
    return nullptr;
}

bool Animator::fireEvent(const AnimationEvent& e) {
    Ref<Animator> self(this);
    unsigned serial = serial_;
    bool found = false;
    // Snapshot: an operation may add or remove components. The member buffer is reused across
    // frames; an event fired from inside another's operation on this animator takes its own.
    std::vector<Ref<Component>> own;
    std::vector<Ref<Component>>& targets = firing_ ? own : eventTargets_;
    bool outer = !firing_;
    firing_ = true;
    targets.clear();
    for (auto& c : object().components()) targets.emplace_back(c.get());
    for (size_t i = 0; i < targets.size(); ++i) {
        Component* c = targets[i].get();
        if (!c || c->isDestroyPending() || !c->hasOperation(e.operation)) continue;
        found = true;
        c->call(e.operation);
        if (!self) return false;  // gone with its buffers: nothing of it may be touched
        if (!isActiveAndEnabled() || serial_ != serial) {
            if (outer) firing_ = false;
            return false;
        }
    }
    if (outer) firing_ = false;
    if (!found && warnedMissing_.insert(e.operation).second)
        logWarning("Animation event '" + e.operation + "' of state '" + currentState() + "' on '" +
                   object().name() + "': no component has that operation");
    return true;
}

bool Animator::advanceTime(float dt) {
    const AnimationClip& live = state()->clip;
    float t0 = time_, t1 = time_ + dt;
    bool inclusive = includeStart_;
    includeStart_ = false;
    time_ = t1;
    if (live.events.empty() || live.length <= 0) return true;
    auto passes = [&](float at) { return (inclusive ? at >= t0 : at > t0) && at <= t1; };
    // Looping: every play of the clip that the step covers, in order. A clip so short against
    // the state's time that the play count leaves integer range has no events we could place.
    if (live.loop && t1 / live.length > 1e12f) return true;
    long first = live.loop ? static_cast<long>(std::floor(t0 / live.length)) : 0;
    long last = live.loop ? static_cast<long>(std::floor(t1 / live.length)) : 0;
    auto placed = [&](const AnimationClip& clip, long k, const AnimationEvent& e, float& at) {
        if (clip.loop ? e.time >= clip.length : e.time > clip.length) return false;
        at = static_cast<float>(k) * clip.length + e.time;
        return true;
    };
    // Most steps pass no event: look before taking the copy the firing needs.
    bool any = false;
    for (long k = first; k <= last && k - first < 1000 && !any; ++k)
        for (auto& e : live.events) {
            float at;
            if (placed(live, k, e, at) && passes(at)) {
                any = true;
                break;
            }
        }
    if (!any) return true;
    // An operation may edit the asset while the events fire: they fire from a copy, kept in a
    // member so the copy reuses its storage from step to step.
    AnimationClip own;
    bool outer = !copying_;
    AnimationClip& clip = outer ? clipCopy_ : own;
    clip = live;
    copying_ = true;
    Ref<Animator> self(this);
    bool going = true;
    for (long k = first; k <= last && k - first < 1000 && going; ++k)
        for (auto& e : clip.events) {
            float at;
            if (placed(clip, k, e, at) && passes(at) && !fireEvent(e)) {
                going = false;
                break;
            }
        }
    if (self && outer) copying_ = false;
    return going;
}

void Animator::advance(float dt) {
    if (!ensureState()) return;
    Ref<Animator> self(this);
    AnimatorControllerRef hold = bound_;  // an event may swap the asset mid-step
    // A negative product becomes 0: time stands still, it does not run backwards.
    float remaining = std::max(0.0f, dt * speed * state()->speed);
    triggerTaken_ = false;
    // The limit ends cycles that use up no time, such as two zero-length states with exit
    // transitions to each other.
    for (int guard = 0; guard < 64; ++guard) {
        if (const AnimatorTransition* t = findTransition()) {
            if (!t->trigger.empty()) {
                // Consumed before enter(), so a stateEntered handler can set the same trigger
                // again for a later step.
                resetTrigger(t->trigger);
                triggerTaken_ = true;
            }
            ++transitions_;
            enter(*bound_->state(t->to));
            if (!self || !isActiveAndEnabled() || bound_ != hold) return;
            continue;
        }
        // A freshly entered state gets one pass even with no time left, so that its events at time
        // 0 fire.
        if (remaining <= 0 && !includeStart_) return;
        // Stop at the next exit point so the transition takes the rest of the step.
        float len = state()->clip.length;
        // Finds the nearest exit point. With a 2 s clip, exitTime 0.75, time 1 and 1 s remaining,
        // the step is cut to 0.5 and the other 0.5 goes to the next state.
        float step = remaining;
        float exactEnd = -1;
        for (auto& t : bound_->transitions()) {
            if (t.from != currentState() || !t.hasExitTime) continue;
            if (!t.trigger.empty() && !isTriggerSet(t.trigger)) continue;
            float at = t.exitTime * len - time_;
            if (at > 0 && at <= step) {
                step = at;
                exactEnd = t.exitTime * len;
            }
        }
        // If an event changed the state, the rest of the step is dropped.
        if (!advanceTime(step) || !self || bound_ != hold) return;
        if (exactEnd >= 0) time_ = exactEnd;  // no rounding short of the exit point
        remaining -= step;
        if (remaining <= 1e-7f) remaining = 0;
        // Time may run out exactly on an exit point; going round again takes that transition in
        // this step.
        if (remaining <= 0 && !findTransition()) return;
    }
}

void Animators::warnUndefinedTrigger(const AnimatorController* c, std::string_view name) {
    // A null asset is a key too, so each name is also reported once for animators without a
    // controller.
    if (!warned_.insert({c, std::string(name)}).second) return;
    if (!c)
        logWarning("Animator has no asset; trigger '" + std::string(name) + "' ignored");
    else
        logWarning("Animator asset '" + c->name() + "' has no trigger '" + std::string(name) + "'");
}

void Animators::afterFrameStep() {
    float scaled = engine_.time().deltaTime(), real = engine_.time().unscaledDeltaTime();
    // Dead entries are removed before the walk, as erasing during it would shift the indices.
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    // Index walk: an animator woken by a clip event joins the list and steps from the next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i) {
        // A copy, because add() may reallocate the list while advance() runs.
        Ref<Animator> r = animators_[i];
        Animator* a = r.get();
        if (!a || !a->isActiveAndEnabled() || a->isDestroyPending()) continue;
        a->advance(a->unscaledTime ? real : scaled);
    }
}

}  // namespace salvo
