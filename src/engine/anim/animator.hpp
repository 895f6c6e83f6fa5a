#pragma once
// Animators: a state machine per object, driven by named triggers and clip ends. Transitions are
// instant (no blending): headless there is no pose to blend, only which state plays and where.
// A step takes at most one trigger transition; clip-end transitions follow as time runs out.
// Animators advance in the Animators subsystem's afterFrameStep, before tweens.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/notification.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

// A mark in a clip: when the clip's time reaches `time`, `operation` is called by name on every
// component of the animator's object that defines it.
struct AnimationEvent {
    float time = 0;
    std::string operation;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;       // empty: no trigger needed
    bool hasExitTime = false;  // taken only once the state's normalised time reaches exitTime
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
};

// An animator asset, shared by every animator that uses it.
class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}
    static std::shared_ptr<AnimatorController> make(std::string name) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    // The first state added is the default state.
    AnimatorController& addState(std::string name, AnimationClip clip, float speed = 1.0f);
    AnimatorController& addTrigger(std::string name);
    // Taken when `trigger` is set while in `from`.
    AnimatorController& addTransition(std::string from, std::string to, std::string trigger);
    // Taken from whatever state plays when `trigger` is set (checked before the state's own).
    AnimatorController& addAnyStateTransition(std::string to, std::string trigger,
                                              bool canTransitionToSelf = false);
    // Taken when `from`'s clip ends (normalised time exitTime, 1 = one full play).
    AnimatorController& addExitTransition(std::string from, std::string to, float exitTime = 1.0f);
    AnimatorController& addTransition(AnimatorTransition t);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

    const std::string& name() const { return name_; }
    const std::string& defaultState() const { return defaultState_; }
    const AnimatorState* state(std::string_view name) const;
    bool hasTrigger(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::set<std::string, std::less<>>& triggers() const { return triggers_; }

  private:
    std::string name_;
    std::string defaultState_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::set<std::string, std::less<>> triggers_;
};
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

class Animator : public Component {
  public:
    AnimatorControllerRef controller;
    float speed = 1.0f;
    // Real time instead of game time.
    bool unscaledTime = false;

    // Triggers stay set until a transition consumes them or they are reset. A name the asset does
    // not define is ignored with a warning, once per name.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    // Jumps to a state at its start (no transition, no trigger consumed). Unknown: logged, nothing.
    void play(std::string_view state);

    const std::string& currentState() const {
        const AnimatorState* s = state();
        return s ? s->name : noState();
    }
    bool isInState(std::string_view name) const { return currentState() == name && state(); }
    // Seconds into the current state (grows past the clip length; loops wrap in normalisedTime).
    float stateTime() const { return time_; }
    // Plays of the clip so far: 0.5 is half way through the first play.
    float normalizedTime() const;
    // Entered states: raised with the new state's name.
    Notification<const std::string&> stateEntered;
    int transitionCount() const { return transitions_; }

    // One step of `dt` seconds (the Animators subsystem calls it with the frame's time).
    void advance(float dt);

    void wake() override;

  private:
    static const std::string& noState();
    bool ensureState();
    void enter(const AnimatorState& s);
    const AnimatorTransition* findTransition() const;
    bool conditionsMet(const AnimatorTransition& t) const;
    // Advances time by dt and fires the events passed; false if the animator stopped meanwhile.
    bool advanceTime(float dt);
    bool fireEvent(const AnimationEvent& e);

    // The current state, or null. Looked up by index so an asset edited later never dangles.
    const AnimatorState* state() const;
    AnimatorControllerRef bound_;
    int stateIndex_ = -1;
    float time_ = 0;
    bool includeStart_ = true;   // events at time 0 of a freshly entered state still fire
    unsigned serial_ = 0;        // grows on every state entry
    bool triggerTaken_ = false;  // at most one trigger transition per step
    int transitions_ = 0;
    // Each trigger name this animator has seen (those of its controller from the binding on),
    // and whether it is set: setting one reuses its entry and allocates nothing.
    std::vector<std::pair<std::string, bool>> set_;
    int setCount_ = 0;  // entries of set_ that are set
    std::set<std::string, std::less<>> warnedMissing_;
    // Reused by the event pass, so a step that fires events allocates nothing once warm.
    std::vector<Ref<Component>> eventTargets_;
    AnimationClip clipCopy_;
    bool firing_ = false, copying_ = false;
};

// Steps every enabled animator on an active object, in creation order.
class Animators : public Subsystem {
  public:
    explicit Animators(Engine& e) : engine_(e) {}
    void afterFrameStep() override;
    // Animators join when they wake.
    void add(Animator& a) { animators_.emplace_back(&a); }
    // Warns once per (asset, name) for a trigger the asset lacks.
    void warnUndefinedTrigger(const AnimatorController* c, std::string_view name);

  private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
    std::set<std::pair<const AnimatorController*, std::string>> warned_;
};

}  // namespace salvo
