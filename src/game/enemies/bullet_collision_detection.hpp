#pragma once
// The receiver of the player's weapon hits on one body-part collider of a soldier. A player hit
// raises the enemy-hit notification, which every enabled soldier hears and enters combat by.
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/notification.hpp"
#include "engine/subsystem.hpp"
#include "kits/shooter/weapon_hit_receiver.hpp"

namespace salvo {

class EnemyArtificialIntelligence;
class RigidBody;

// The enemy-hit notification of one engine (a run's soldiers hear only their own run's hits).
class EnemyHitChannel : public Subsystem {
  public:
    explicit EnemyHitChannel(Engine& /*engine*/) {}
    Notification<> enemyhit;
};

class BulletCollisionDetection : public Component, public WeaponHitReceiver {
  public:
    using EnemyHit = Notification<>;
    // Raised on every player hit on a soldier's body part, before the damage.
    static EnemyHit& enemyhit(Engine& engine) { return engine.subsystem<EnemyHitChannel>().enemyhit; }

    bool SensitiveRegion = false;
    float SensitiveRegionMultiplier = 0;
    Ref<EnemyArtificialIntelligence> AIComponent;
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    bool headShotState = false;
    float sloMoKillChance = 0;
    float sloMoTime = 0.9f;
    ObjectRef myTransform;
    Ref<RigidBody> thisRigidBody;

    void onEnable() override;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                     bool isExplosion);
    // The arrow's call: does nothing.
    void ApplyDamage(float amount);

    bool acceptsWeaponHits() const override;
    void receiveWeaponHit(const WeaponHit& hit) override;
};

}  // namespace salvo
