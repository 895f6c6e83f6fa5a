/*
 * Keeps the player's hit points and ends the level when they run out. Hits arrive through
 * ApplyDamage, which calls die() at zero or below; while dead is set, both damage and healing are
 * ignored. The overlay is matched to the hit points in each frame step, and bullet time runs
 * beside them as a routine that borrows the engine's time scale.
 */
#include "kits/shooter/player_controller.hpp"

#include <algorithm>

#include "engine/color.hpp"
#include "engine/engine.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/mission_link.hpp"

namespace salvo {

namespace {
constexpr float kBulletTimeScale = 0.35f;
}  // namespace

LevelFader* PlayerController::levelFader() const {
    SceneObject* o = levelLoadFadeObj.get();
    return o ? o->getComponent<LevelFader>() : nullptr;
}

void PlayerController::ApplyDamage(float damage, Transform* /*attacker*/, bool /*isMeleeAttack*/) {
    if (dead || damage <= 0 || !object().activeInHierarchy()) return;
    hitPoints -= damage;
    ++damageTaken;
    double now = engine().time().time();
    // With hits at 10.0, 10.2 and 10.5 seconds, the first and last sound; the middle one still
    // costs hit points but leaves the timer alone.
    if (now - lastPainTime_ >= kPainSoundInterval) {
        lastPainTime_ = now;
        if (painSound) painSound();
    }
    if (hitPoints <= 0) die();
}

void PlayerController::HealPlayer(float healAmt, bool /*isHungryThirsty*/) {
    if (dead) return;
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
}

void PlayerController::frameStep() {
    if (SceneObject* o = lowHealthOverlay.get()) {
        bool low = !dead && hitPoints < kLowHealthThreshold;
        if (o->activeSelf() != low) o->setActive(low);
    }
}

void PlayerController::die() {
    dead = true;
    hitPoints = std::min(hitPoints, 0.0f);
    if (MissionLink* m = MissionLink::current()) {
        m->setMissionFailed();
        m->PreLevelFailedFunction();
    }
    if (LevelFader* f = levelFader()) {
        f->stopAllRoutines();
        f->fadeAndLoadLevel(Color::black(), kDeathFadeSeconds, false);
    }
    // Comes last, after the mission and the fader have been told; ApplyDamage also turns away hits
    // on an inactive object.
    object().setActive(false);
}

void PlayerController::ActivateBulletTime(float duration) {
    if (bulletTimeActive || duration <= 0) return;
    startRoutine(bulletTime(duration));
}

Routine PlayerController::bulletTime(float duration) {
    bulletTimeActive = true;
    float before = engine().time().timeScale;
    engine().time().timeScale = kBulletTimeScale;
    co_await WaitRealSeconds{duration};
    // Puts the old scale back only if it is still the one set here, so a pause or other change
    // made meanwhile is kept.
    if (engine().time().timeScale == kBulletTimeScale) engine().time().timeScale = before;
    bulletTimeActive = false;
}

}  // namespace salvo
