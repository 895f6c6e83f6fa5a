/*
 * Turns pose requests into animator triggers. The pose methods each pass one fixed name to set,
 * which drops it when waking found no animator and warns only the first time. ResetAllTriggers
 * withdraws requests the animator has not used yet, so it belongs before a new request, not after
 * it.
 */
#include "game/enemies/enemy_motor.hpp"

#include "engine/anim/animator.hpp"
#include "engine/log.hpp"

namespace salvo {

void EnemyMotor::wake() {
    AnimationController = getComponent<Animator>();
}

void EnemyMotor::set(const char* trigger) {
    if (Animator* a = AnimationController.get()) {
        a->setTrigger(trigger);
    } else if (!warned_) {
        warned_ = true;
        logWarning("enemy motor on '" + object().name() + "' has no animator; trigger \"" + trigger +
                   "\" and later ones are dropped");
    }
}

void EnemyMotor::TriggerWalk() {
    set("Walk");
}
void EnemyMotor::TriggerIdle() {
    set("Idle");
}
void EnemyMotor::TriggerRun() {
    set("Run");
}
void EnemyMotor::TriggerReload() {
    set("Reloading");
}
void EnemyMotor::TriggerShoot() {
    set("Shooting");
}
// Despite its name this sets a trigger, like the other pose methods, and not a boolean parameter.
void EnemyMotor::BoolCover() {
    set("TakeCover");
}
void EnemyMotor::TriggerHit() {
    set("Hit");
}
void EnemyMotor::TriggerWarmingUp() {
    set("WarmingUp");
}
void EnemyMotor::TriggerLooking() {
    set("Looking");
}
void EnemyMotor::TriggerTexting() {
    set("Texting");
}
void EnemyMotor::TriggerHoldingPost() {
    set("HoldingPost");
}
void EnemyMotor::TriggerUsingScreen() {
    set("UsingScreen");
}

void EnemyMotor::ResetAllTriggers() {
    Animator* a = AnimationController.get();
    // Returns without a warning, because set gives one when it first drops a trigger.
    if (!a) return;
    for (const char* t : {"Walk", "Idle", "Run", "Shoot", "WarmingUp", "Looking", "Texting", "Hit",
                          "HoldingPost", "UsingScreen"})
        a->resetTrigger(t);
}

void EnemyMotor::ToggleMotor(bool State) {
    if (Animator* a = AnimationController.get()) a->setEnabled(State);
}

}  // namespace salvo
