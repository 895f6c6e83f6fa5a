#pragma once
// The receiver of the player's weapon hits on one body-part collider of a soldier. A player hit
// raises the enemy-hit notification, which every enabled soldier hears and enters combat by, and
// reaches the soldier's damage receiver scaled by the part's multiplier; a killing hit from close by
// plays the headshot sound once per enabled life of the part.
#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/notification.hpp"
#include "engine/subsystem.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"

namespace salvo {

class EnemyArtificialIntelligence;
class RigidBody;

// The soldiers' notifications of one engine (a run's soldiers hear only their own run).
class SoldierNotifications : public Subsystem {
  public:
    explicit SoldierNotifications(Engine& /*engine*/) {}
    Notification<> enemyhit;
    Notification<EnemyArtificialIntelligence*> onEnemyDie;
};

class BulletCollisionDetection : public Component, public WeaponHitReceiver {
  public:
    using EnemyHit = Notification<>;
    // Raised on every player hit on a soldier's body part, before the damage.
    static EnemyHit& enemyhit(Engine& engine) { return engine.subsystem<SoldierNotifications>().enemyhit; }

    static constexpr float kHeadShotRange = 15.0f;

    bool SensitiveRegion = false;
    float SensitiveRegionMultiplier = 0;
    Ref<EnemyArtificialIntelligence> AIComponent;
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    AudioClipRef headShot;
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

    // A kit body part whose AI is off stops colliding with this part.
    void onContactStart(const Contact& contact) override;

    bool acceptsWeaponHits() const override;
    void receiveWeaponHit(const WeaponHit& hit) override;
    // The soldier's damage receiver: one blast reaches a soldier once, not once per part.
    const Component* damageOwner() const override;
};

}  // namespace salvo
