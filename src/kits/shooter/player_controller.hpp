#pragma once
// The player controller: the player's hit points, damage, healing, bullet time and death.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"

namespace salvo {

class LevelFader;

// Takes an enemy's shot or a blast through dealDamage, as every damage does.
class PlayerController : public Component, public WeaponHitReceiver {
  public:
    static constexpr float kDefaultMaximumHitPoints = 100.0f;
    // The low-health overlay shows below this many hit points.
    static constexpr float kLowHealthThreshold = 25.0f;
    // The fade to black after the player's death.
    static constexpr float kDeathFadeSeconds = 1.2f;
    // A pain sound at most this often.
    static constexpr float kPainSoundInterval = 0.4f;

    float hitPoints = kDefaultMaximumHitPoints;
    float maximumHitPoints = kDefaultMaximumHitPoints;
    // Set while the level restarts; the input component freezes its fields meanwhile.
    bool restarting = false;
    bool dead = false;
    ObjectRef levelLoadFadeObj;  // authored: the object carrying the level fader
    ObjectRef lowHealthOverlay;  // authored: shown while hit points are low
    bool bulletTimeActive = false;
    int damageTaken = 0;  // hits that landed

    // Pain sound seam: the game plays a bullet-impact sound through it.
    static inline EngineLocal<void (*)()> painSound;

    void ApplyDamage(float damage, Transform* attacker = nullptr, bool isMeleeAttack = false);
    void receiveWeaponHit(const WeaponHit& hit) override {
        ApplyDamage(hit.damage, hit.attacker, hit.isMelee);
    }
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void ActivateBulletTime(float duration);
    LevelFader* levelFader() const;
    void frameStep() override;

  private:
    void die();
    Routine bulletTime(float duration);
    double lastPainTime_ = -1e9;
};

}  // namespace salvo
