/*
 * Decides each frame what the enemy does and drives the motor and shooter to match. frameStep
 * settles death and standing still first, then lets sense refresh the sighting and hands over to
 * fight while the alert lasts, or to patrol once it has run out. Sightings and injuries meet in
 * notice, which sets the alert, its time and the last known position that fight turns to or
 * chases. State changes go through enter, which clears what the old state left in the motor.
 */
#include "kits/ai/behaviour_controller.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

const char* aiStateName(AIState s) {
    switch (s) {
        case AIState::Idle:
            return "Idle";
        case AIState::Patrol:
            return "Patrol";
        case AIState::Chase:
            return "Chase";
        case AIState::Attack:
            return "Attack";
        case AIState::Dead:
            return "Dead";
    }
    return "?";
}

void BehaviourController::wake() {
    ai_ = getComponent<AIController>();
    motor_ = getComponent<AIMotor>();
    shooter_ = getComponent<AIShooterController>();
    health_ = getComponent<AICharacterHealth>();
    // Without these the enemy only ever stands; say so once, for whoever built the template.
    if (!ai_ || !motor_)
        logWarning("BehaviourController on '" + object().name() +
                   "' needs an AIController and an AIMotor on its object: it will stand still");
    if (AICharacterHealth* h = health_.get()) {
        h->onHurt.bind(*this, [this](float, Transform* attacker) { hurtBy(attacker); });
        h->onDeath.bind(*this, [this] { enter(AIState::Dead); });
    }
}

void BehaviourController::start() {
    // Spread the sight checks of enemies spawned together over the interval.
    nextSense_ = engine().time().time() + engine().random().range(0.0f, senseInterval);
}

void BehaviourController::notice(Vec3 where) {
    if (state_ == AIState::Dead) return;
    double now = engine().time().time();
    // Only the first notice of an alert starts the reaction time; later ones refresh lastSeen_ and
    // cannot push the first shot back.
    if (!alerted_) noticedAt_ = now;
    alerted_ = true;
    lastSeen_ = now;
    lastKnown_ = where;
}

void BehaviourController::hurtBy(Transform* attacker) {
    if (attacker) {
        notice(attacker->position());
        return;
    }
    AIController* ai = ai_.get();
    // Hurt by an unknown attacker, the enemy learns its target's position even without seeing it.
    if (SceneObject* t = ai ? ai->target.get() : nullptr) notice(t->transform().position());
}

void BehaviourController::enter(AIState s) {
    // Asking for the current state does nothing, so callers may do it every frame.
    if (state_ == s) return;
    state_ = s;
    AIMotor* motor = motor_.get();
    if (!motor) return;
    if (s != AIState::Attack) motor->setAiming(false);
    if (s == AIState::Idle || s == AIState::Dead) motor->stop();
    if (s != AIState::Patrol) patrolMoving_ = false;
}

void BehaviourController::frameStep() {
    AICharacterHealth* h = health_.get();
    if (state_ == AIState::Dead || (h && h->isDead())) {
        enter(AIState::Dead);
        return;
    }
    if (stopped || !motor_ || !ai_) {
        enter(AIState::Idle);
        return;
    }
    double now = engine().time().time();
    sense(now);
    SceneObject* target = ai_->target.get();
    // With a forgetTime of 10, a target last noticed at 42 s is fought until 52 s.
    if (alerted_ && target && now - lastSeen_ <= forgetTime) {
        fight(*target, now);
        return;
    }
    // The next notice then counts as a first one, with a new reaction time.
    alerted_ = false;
    patrol(now);
}

void BehaviourController::sense(double now) {
    // Between checks seeing_ keeps its last value, so fight may act on a slightly old sighting.
    if (now < nextSense_) return;
    nextSense_ = now + senseInterval;
    ai_->findTarget();
    SceneObject* target = ai_->target.get();
    seeing_ = target && ai_->canSee(*target);
    if (seeing_) notice(target->transform().position());
}

void BehaviourController::fight(SceneObject& target, double now) {
    AIMotor& motor = *motor_;
    AIShooterController* shooter = shooter_.get();
    if (seeing_) lastKnown_ = target.transform().position();
    // Without a shooter the attack branch is closed, and the enemy can only chase or hold its
    // ground.
    float range = shooter ? shooter->attackRange : 0.0f;
    Vec3 aim = AIController::aimPoint(target);
    bool inRange = (aim - ai_->eyePosition()).sqrMagnitude() <= range * range;
    if (seeing_ && inRange && shooter) {
        enter(AIState::Attack);
        motor.stop();
        motor.setAiming(true);
        motor.faceTowards(lastKnown_);
        Vec3 to = lastKnown_ - transform().position();
        to.y = 0;
        Vec3 fwd = transform().forward();
        fwd.y = 0;
        // Measured on the ground plane, as faceTowards turns. With a tolerance of 15, a target 10
        // degrees off may be shot at while the body is still turning.
        bool facing = to.sqrMagnitude() < 1e-6f || angleBetween(fwd, to) <= aimTolerance;
        // Noticed at 20 s with a reaction time of 1, the target is first shot at from 21 s.
        // Calling every frame is fine, as fireAt itself keeps the rate.
        if (facing && now >= noticedAt_ + reactionTime) shooter->fireAt(target);
        return;
    }
    if (!ai_->moveToTarget) {
        enter(AIState::Idle);
        motor.faceTowards(lastKnown_);
        return;
    }
    // Read before enter changes state_: a new chase sets off at once instead of waiting for
    // nextRepath_.
    bool entering = state_ != AIState::Chase;
    enter(AIState::Chase);
    if (entering || now >= nextRepath_) {
        nextRepath_ = now + repathInterval;
        // Once sight is lost this stays the place where the target was last known, not where it is
        // now.
        motor.moveTo(lastKnown_, true);
    }
}

void BehaviourController::patrol(double now) {
    WaypointArea* area = ai_->waypointArea.get();
    if (!area || area->count() == 0) {
        enter(AIState::Idle);
        return;
    }
    // Progress belongs to one area; a different one starts at its first point without a pause.
    if (patrolArea_.get() != area) {
        patrolArea_ = area;
        patrolIndex_ = 0;
        patrolMoving_ = false;
        pauseUntil_ = now;
    }
    bool entering = state_ != AIState::Patrol;
    enter(AIState::Patrol);
    AIMotor& motor = *motor_;
    if (entering) {
        // Back from a chase (or a stop): resume the route at the current point.
        patrolMoving_ = false;
        pauseUntil_ = now;
    }
    if (patrolMoving_) {
        if (!motor.hasArrived()) return;
        patrolMoving_ = false;
        // The route is a loop: with 4 points, index 3 is followed by 0.
        patrolIndex_ = (patrolIndex_ + 1) % area->count();
        pauseUntil_ = now + waypointPause;
        return;
    }
    if (now < pauseUntil_) return;
    // The modulo keeps the index in range should the area now have fewer points.
    auto p = area->point(patrolIndex_ % area->count());
    if (p && motor.moveTo(*p, false)) {
        patrolMoving_ = true;
    } else {
        // A point off the mesh is skipped rather than walked at for ever.
        patrolIndex_ = (patrolIndex_ + 1) % area->count();
        pauseUntil_ = now + waypointPause;
    }
}

}  // namespace salvo
