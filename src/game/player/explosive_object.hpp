#pragma once
// The damage model of what explodes in a mission: barrels and thrown grenades. Shots, blasts, land
// mines and a grenade's fuse take its hit points; when they run out it waits a short delay, shows
// its explosion and plays its sound, hurts the AI characters in its radius by closeness, sets off
// the explosives near it on layer 28, and then leaves fire where it stood or goes back to its pool.
#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/template.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"
#include "kits/shooter/explosive_target.hpp"

namespace salvo {

class AudioSource;
class WeaponEffects;

class ExplosiveObject : public Component, public WeaponHitReceiver, public ExplosiveTarget {
  public:
    // The explosives' physics layer: a blast sets off only explosives on it.
    static constexpr int kExplosiveLayer = 28;
    // The clean-up checks the explosion sound this often.
    static constexpr float kSoundPollSeconds = 0.2f;
    // The fire stands this far below the explosive's position, upright.
    static constexpr float kFireDrop = 0.3f;

    Ref<WeaponEffects> WeaponEffectsComponent;  // read by nothing (the effect is looked up at detonation);
                                                // stays: the scene binding
    float hitPoints = 100;
    float initialHitPoints = 100;
    float explosionDamage = 200;
    float damageDelay = 0.2f;
    float explosionDamageAmt = 0;
    float blastForce = 15;  // read by nothing (the blast applies no force); stays: an authored field
    float radius = 7;
    uint32_t blastMask = 0;        // authored: the layers the blast searches
    uint32_t obstructionMask = 0;  // read by nothing; stays: an authored field (blasts are not obstructed)
    Transform* myTransform = nullptr;  // this object's own transform, valid while it lives
    bool detonated = false;
    bool audioPlayed = false;
    int objectPoolIndex = 0;  // 0: destroyed after exploding; otherwise the pool slot it returns to
    Ref<AudioSource> aSource;
    Ref<Collider> hitCollider;    // read by nothing; stays: part of the explosive's authored shape
    Ref<RigidBody> hitRigidbody;  // read by nothing; stays: part of the explosive's authored shape
    Template fireObj;             // authored: left burning where a scene explosive stood
    bool isgrenade = false;
    std::vector<Ref<Collider>> hitColliders;

    void start() override;
    void ApplyDamage(float damage);
    Routine DetonateModified();
    Routine DetectDestroyed();
    void ResetExplosiveObject();

    // Shots, the grenade's fuse and land mines.
    void receiveWeaponHit(const WeaponHit& hit) override { ApplyDamage(hit.damage); }
    float remainingHitPoints() const override { return hitPoints; }
    void takeExplosiveDamage(float damage) override { ApplyDamage(damage); }

    // The blast's damage at `dist` units: explosionDamage at the centre, falling to 0 at radius;
    // 0 for a radius of 0 or less and for amounts that are not numbers.
    float falloffDamage(float dist) const;

  private:
    void blast();
};

}  // namespace salvo
