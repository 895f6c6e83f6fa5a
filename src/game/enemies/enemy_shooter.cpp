/*
 * Turns shot requests into rays: ActivateGunMuzzle raises Shoot, and the next frameStep casts the
 * ray, keeps its result, plays the sound and takes one round. ApplyDamageToPlayer works from that
 * kept result, so it belongs after the frame that fired. With no rounds left, frameStep starts the
 * reload animation, and GunReloaded starts the wait that refills the magazine. Two flags hold the
 * cycle together: once stops the reload from being started again every frame, and reloaded refuses
 * new shots until the refill.
 */
#include "game/enemies/enemy_shooter.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "kits/shooter/player_controller.hpp"

namespace salvo {

EnemyShooter::EnemyShooter() {
    defineOperation("ActivateGunMuzzle", [this] { ActivateGunMuzzle(); });
    defineOperation("DeactivateGunMuzzle", [this] { DeactivateGunMuzzle(); });
    defineOperation("ApplyDamageToPlayer", [this] { ApplyDamageToPlayer(); });
    defineOperation("GunReloaded", [this] { GunReloaded(); });
    defineOperation("GotHit", [this] { GotHit(); });
}

void EnemyShooter::wake() {
    reloaded = true;
    AudioPlayer = getComponent<AudioSource>();
    once = true;
    maxBullets = totalBullets;
}

void EnemyShooter::frameStep() {
    if (Shoot && totalBullets >= 1) {
        // Cleared first, so a miss or an absent muzzle point cannot leave the previous shot's
        // target to be damaged.
        hit.reset();
        if (SceneObject* muzzle = GunBulletSpawner.get()) {
            const Transform& t = muzzle->transform();
            if (auto h = engine().subsystem<PhysicsWorld>().raycast(t.position(), t.forward(), kShotRange,
                                                                    ShotDetectionLayerMask))
                hit = KeptRayHit::of(*h);
        }
        ++shotsFired_;
        Shoot = false;
        PlayGunShot();
        --totalBullets;
        // The frame that fires the last round ends here; the reload starts on the following one.
        return;
    }
    if (totalBullets >= 1) return;
    if (once) {
        once = false;
        reloaded = false;
        startRoutine(ReloadedDelayed());
    }
}

void EnemyShooter::ActivateGunMuzzle() {
    if (!reloaded) return;
    Shoot = true;
    if (SceneObject* m = GunMuzzle.get()) m->setActive(true);
}

void EnemyShooter::DeactivateGunMuzzle() {
    if (SceneObject* m = GunMuzzle.get()) m->setActive(false);
}

void EnemyShooter::PlayGunShot() {
    AudioSource* src = AudioPlayer.get();
    if (!src) return;
    src->setPitch(engine().random().range(0.8f, 1.2f));
    src->playOneShot(ShotAudio);
    src->setPitch(1.0f);
}

void EnemyShooter::ApplyDamageToPlayer() {
    // With damage at 10 the roll lies between 10 and 20. It is drawn before the hit is checked, so
    // damageAmt changes on a miss too.
    damageAmt = engine().random().range(damage, 2.0f * damage);
    Collider* c = hit ? hit->collider.get() : nullptr;
    if (!c) return;
    if (PlayerController* pc = c->object().getComponent<PlayerController>()) {
        ++playerHits_;
        pc->ApplyDamage(damageAmt, &transform(), false);
    }
}

void EnemyShooter::GunReloaded() {
    if (EnemyArtificialIntelligence* ai = getComponent<EnemyArtificialIntelligence>()) ai->SwitchToShooting();
    startRoutine(GunReloadedDelayed());
}

void EnemyShooter::GotHit() {
    if (EnemyArtificialIntelligence* ai = getComponent<EnemyArtificialIntelligence>();
        ai && !ai->CombatModeActive)
        ai->CombatModeActive = true;
}

Routine EnemyShooter::ReloadedDelayed() {
    co_await WaitSeconds{kReloadAnimationDelay};
    if (EnemyMotor* m = getComponent<EnemyMotor>()) m->TriggerReload();
}

Routine EnemyShooter::GunReloadedDelayed() {
    co_await WaitSeconds{kRefillDelay};
    totalBullets = kRefill;
    once = true;
    // Requests a shot itself, so the next frameStep fires without waiting for a clip and 10 rounds
    // become 9.
    Shoot = true;
    reloaded = true;
}

Routine EnemyShooter::DamagePlayer() {
    co_await WaitSeconds{0};
    ApplyDamageToPlayer();
}

}  // namespace salvo
