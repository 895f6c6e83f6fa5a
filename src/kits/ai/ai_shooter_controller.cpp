/*
 * Fires the enemy's shots and runs its clean-up after death. fireAt takes a shot through rate,
 * range, a physics ray and a random roll, in that order, and only one that passes them all deals
 * damage. DestroyEnemyOnDeath stores the drop position, removes some parts and starts
 * EnemyDeadDelay, which waits, destroys the body and chooses at most one pickup from the player's
 * hit points, the grenades left and the death count. drop places it at the stored position, so
 * that must be set first.
 */
#include "kits/ai/ai_shooter_controller.hpp"

#include <optional>

#include "engine/engine.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_kind_tuning.hpp"
#include "kits/combat/damage.hpp"
#include "kits/combat/player_link.hpp"
#include "kits/ai/enemy_drop_link.hpp"
#include "kits/combat/timed_pickup.hpp"

namespace salvo {

AIShooterController::AIShooterController() {
    // Registered under a name because muzzleEffects schedules it by that name.
    defineOperation("MuzzleLightOff", [this] {
        if (Light* l = muzzleLight.get()) l->setEnabled(false);
    });
}

void AIShooterController::wake() {
    if (!characterHealth) characterHealth = getComponent<AICharacterHealth>();
}

void AIShooterController::start() {
    if (PlayerLink* player = findPlayer(engine())) playerObj = player->playerObject();
}

bool AIShooterController::isDead() const {
    AICharacterHealth* h = characterHealth.get();
    return !h || h->isDead();
}

float AIShooterController::hitChance(float distance) const {
    return fallingHitChance(hitChanceNear, hitChanceFar, nearRange, attackRange, distance);
}

bool AIShooterController::canFire() const {
    if (isDead() || !holdsWeapon || fireRate <= 0) return false;
    // At 2 shots per second the gap is 0.5 s; the 1e-6 keeps rounding from holding back a shot
    // that is just due. lastShot_ starts far in the past, so the first shot need not wait.
    return engine().time().time() - lastShot_ + 1e-6 >= 1.0 / fireRate;
}

bool AIShooterController::fireAt(SceneObject& target) {
    if (!canFire()) return false;
    AIController* ai = getComponent<AIController>();
    Vec3 origin = ai ? ai->eyePosition() : transform().position() + Vec3::up() * 1.5f;
    Vec3 to = AIController::aimPoint(target) - origin;
    float dist = to.magnitude();
    if (dist > attackRange) return false;

    // From here the shot counts as fired: blocked and missed ones use up the interval and return
    // true too.
    lastShot_ = engine().time().time();
    ++shotsFired;
    muzzleEffects();
    if (!inCustomAction && onShotVoice) onShotVoice();

    Vec3 dir = dist > 1e-4f ? to / dist : transform().forward();
    // The ray runs 0.5 m past the aim point. Only a hit outside the target's own hierarchy blocks
    // the shot; hitting nothing leaves it clear.
    if (auto hit = engine().subsystem<PhysicsWorld>().raycast(origin, dir, dist + 0.5f, fireMask)) {
        SceneObject& o = hit->collider->object();
        if (&o != &target && !o.isChildOf(target)) {
            ++shotsBlocked;
            return true;
        }
    }
    // The roll is drawn on every clear shot, so a run's draws do not depend on the outcome.
    float roll = engine().random().value();
    // With the default tuning a target at 17.5 m is halfway from 5 to 30, so the chance is 0.25
    // and a roll of 0.3 misses.
    float chance = hitChance(dist);
    if (chance <= 0 || roll > chance) return true;
    // The receiver may sit below or above the target in the hierarchy; without one the shot does
    // no damage.
    WeaponHitReceiver* victim = target.getComponentInChildren<WeaponHitReceiver>();
    if (!victim) victim = target.getComponentInParent<WeaponHitReceiver>();
    if (auto* c = dynamic_cast<Component*>(victim)) {
        ++hitsLanded;
        Vec3 from = transform().position();
        dealDamage(c->object(), {damage, dir, from, &transform(), c->transform().position(), false});
    }
    return true;
}

void AIShooterController::muzzleEffects() {
    bool low = lowEndDevice && lowEndDevice();
    if (low) {
        // Only the second emitter; a list shorter than that shows nothing.
        if (muzzleEmitters.size() > 1)
            if (ParticleSystem* p = muzzleEmitters[1].get()) p->emit(1);
        return;
    }
    for (auto& e : muzzleEmitters)
        if (ParticleSystem* p = e.get()) p->emit(1);
    if (ParticleSystem* p = shellEmitter.get()) p->emit(1);
    if (ParticleSystem* p = smokeEmitter.get()) p->emit(1);
    if (Light* l = muzzleLight.get()) {
        l->setEnabled(true);
        invoke("MuzzleLightOff", muzzleLightTime);
    }
}

void AIShooterController::DestroyEnemyOnDeath() {
    tempPoistion = transform().position() + Vec3::up();
    if (auto* marker = dynamic_cast<Component*>(getComponentInChildren<AimPullMarker>(true))) {
        // A marker on the root is removed as a component only, since destroying its object would
        // take the whole enemy before the drop.
        if (&marker->object() == &object())
            engine().destroy(*marker);
        else
            engine().destroy(marker->object());
    }
    if (SceneObject* c = object().child(kClearedChild)) engine().destroy(*c);
    if (auto* agent = getComponent<NavigationAgent>()) agent->setEnabled(false);
    startRoutine(EnemyDeadDelay());
}

Routine AIShooterController::EnemyDeadDelay() {
    gameManager = dynamic_cast<Component*>(engine().findFirst<EnemyDropLink>());
    co_await WaitSeconds{kBodyStaySeconds};
    // Read again: the mission controller may have gone meanwhile.
    auto* link = dynamic_cast<EnemyDropLink*>(gameManager.get());
    // After a completed mission the body stays 3 s in all (2 + 1) and leaves nothing.
    if (link && link->missionCompleted()) {
        co_await WaitSeconds{kCompletedExtraSeconds};
        engine().destroy(object());
        co_return;
    }
    // The body goes at the end of the frame; the drop is placed from it before that.
    engine().destroy(object());
    if (!link) co_return;
    std::optional<float> health = link->playerHitPoints();
    if (!health) co_return;
    // Low health comes first and returns before countSpawnedDeath, so such a death does not
    // advance the gun and grenade count.
    if (*health < kHealthDropBelow) {
        drop(healthItem);
        co_return;
    }
    int deaths = link->countSpawnedDeath();
    // A count of 6 gives a gun while grenades remain and a grenade when none do; a count of 4
    // gives only the grenade, and only when none remain.
    if (link->grenadesLeft() != 0) {
        if (deaths % kGunDropEvery == 0 && gunObj) drop(link->nextGunToSpawn());
    } else if (deaths % kGrenadeDropEvery == 0) {
        drop(grenadeItem);
    }
}

void AIShooterController::drop(const Template& item) {
    if (!item) return;
    if (SceneObject* gun = gunObj.get()) gun->setActive(false);
    SceneObject* made = engine().instantiate(item, tempPoistion, Quat::identity());
    gunInst = made;
    if (!made) return;
    made->transform().setPosition(made->transform().position() + transform().forward() * kDropForward);
    // A gunStayTime of 0, the default, starts no timed removal.
    if (gunStayTime > 0)
        for (auto& c : made->components())
            if (auto* pickup = dynamic_cast<TimedPickup*>(c.get())) {
                pickup->startTimedRemoval(gunStayTime);
                break;
            }
}

}  // namespace salvo
