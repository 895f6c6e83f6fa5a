/*
 * Turns movement, stance and health events into navigation commands and animator triggers. Callers
 * steer through moveTo, stop, faceTowards and the aiming flag; frameStep then compares the state
 * these call for with the one playing and sets a trigger when they differ. Damage arrives through
 * the health's two events, bound in wake. Death is final: deadRaised_ blocks later moves, hit
 * reactions and state changes.
 */
#include "kits/ai/ai_motor.hpp"

#include <cctype>
#include <string>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scalar.hpp"

namespace salvo {

namespace {

// "idle" gives "Idle". The cast to unsigned char matters because toupper is undefined for negative
// char values.
std::string triggerOf(const char* state) {
    std::string t = state;
    t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    return t;
}

AnimatorControllerRef makeAsset() {
    auto c = AnimatorController::make("AISoldier");
    c->addState(AIMotor::kIdle, {AIMotor::kIdle, 2.0f, true});
    c->addState(AIMotor::kWalk, {AIMotor::kWalk, 1.0f, true});
    c->addState(AIMotor::kRun, {AIMotor::kRun, 0.7f, true});
    c->addState(AIMotor::kShoot, {AIMotor::kShoot, 0.5f, true});
    c->addState(AIMotor::kHit, {AIMotor::kHit, 0.35f, false});
    c->addState(AIMotor::kDie, {AIMotor::kDie, 1.2f, false});
    for (const char* s : {AIMotor::kIdle, AIMotor::kWalk, AIMotor::kRun, AIMotor::kShoot}) {
        c->addTrigger(triggerOf(s));
        c->addAnyStateTransition(s, triggerOf(s));
    }
    c->addTrigger(triggerOf(AIMotor::kHit));
    c->addAnyStateTransition(AIMotor::kHit, triggerOf(AIMotor::kHit), true);
    // Idle is only a way out of the reaction: the next frameStep triggers walk, run or shoot if
    // that is what the enemy is doing.
    c->addExitTransition(AIMotor::kHit, AIMotor::kIdle);
    c->addTrigger(triggerOf(AIMotor::kDie));
    c->addAnyStateTransition(AIMotor::kDie, triggerOf(AIMotor::kDie));
    return c;
}

}  // namespace

AnimatorControllerRef AIMotor::animatorAsset() {
    static const AnimatorControllerRef asset = makeAsset();
    return asset;
}

void AIMotor::wake() {
    engine().subsystem<Registry<AIMotor>>().add(*this);
    if (!characterHealth) characterHealth = getComponent<AICharacterHealth>();
    agent_ = getComponent<NavigationAgent>();
    animator_ = getComponent<Animator>();
    if (AICharacterHealth* h = characterHealth.get()) {
        h->onHurt.bind(*this, [this](float, Transform*) { hurt(); });
        h->onDeath.bind(*this, [this] { die(); });
        // Health that reached 0 before this bind has already raised its single onDeath, so the
        // death is carried out here.
        if (h->isDead()) die();
    }
}

bool AIMotor::moveTo(Vec3 p, bool run) {
    NavigationAgent* a = agent();
    if (deadRaised_ || !a || !a->isActiveAndEnabled()) return false;
    running_ = run;
    a->speed = run ? runSpeed : walkSpeed;
    a->setStopped(false);
    return a->setDestination(p);
}

void AIMotor::stop() {
    running_ = false;
    NavigationAgent* a = agent();
    if (a && a->isActiveAndEnabled()) a->resetPath();
}

bool AIMotor::hasArrived() const {
    NavigationAgent* a = agent();
    if (!a || !a->isActiveAndEnabled()) return true;
    // Asked before hasPath, so that a path still being worked out is not taken for an arrival.
    if (a->pathPending()) return false;
    return !a->hasPath() || a->remainingDistance() <= arriveDistance;
}

bool AIMotor::isMoving() const {
    NavigationAgent* a = agent();
    // Squared speed: 0.01 means faster than 0.1 m/s.
    return a && a->isActiveAndEnabled() && a->velocity().sqrMagnitude() > 0.01f;
}

bool AIMotor::faceTowards(Vec3 p) {
    Vec3 to = p - transform().position();
    to.y = 0;
    // A point straight above or below leaves no direction to normalize, so it counts as faced.
    if (to.sqrMagnitude() < 1e-6f) return true;
    Quat want = Quat::lookRotation(to.normalized());
    Quat now = transform().rotation();
    // At 360 degrees per second, a 0.02 s frame turns at most 7.2 degrees.
    float step = turnSpeed * engine().time().deltaTime();
    transform().setRotation(rotateTowards(now, want, step));
    return angleBetween(transform().rotation(), want) < 2.0f;
}

// Movement outranks aiming: an aiming enemy that walks shows walk, and shoot only once it stands.
const char* AIMotor::wantedState() const {
    if (deadRaised_) return kDie;
    if (isMoving()) return running_ ? kRun : kWalk;
    return aiming_ ? kShoot : kIdle;
}

void AIMotor::frameStep() {
    Animator* anim = animator();
    if (!anim || deadRaised_) return;
    const char* want = wantedState();
    // A hit reaction plays out before the body goes back to what it does.
    if (anim->isInState(kHit) || anim->isTriggerSet(triggerOf(kHit)) || anim->isInState(want)) return;
    anim->setTrigger(triggerOf(want));
}

void AIMotor::hurt() {
    if (deadRaised_) return;
    if (Animator* anim = animator()) anim->setTrigger(triggerOf(kHit));
}

void AIMotor::die() {
    if (deadRaised_) return;
    deadRaised_ = true;
    aiming_ = false;
    if (NavigationAgent* a = agent()) {
        if (a->isActiveAndEnabled()) a->resetPath();
        a->setEnabled(false);
    }
    if (Animator* anim = animator()) {
        // The killing blow raises onHurt before onDeath, so hurt() has just set this trigger; left
        // set, it could compete with die.
        anim->resetTrigger(triggerOf(kHit));
        anim->setTrigger(triggerOf(kDie));
    }
    onDead.invoke(&object());
}

}  // namespace salvo
