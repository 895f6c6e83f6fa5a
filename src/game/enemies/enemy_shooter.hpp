#pragma once
// A soldier's gun: one ray along the barrel per shot requested by the animation clips, the shot
// sound, a magazine and its reload, and damage to the player when the last shot's ray hit the player.
#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/physics/kept_ray_hit.hpp"

namespace salvo {

class AudioSource;

class EnemyShooter : public Component {
  public:
    static constexpr float kShotRange = 50.0f;
    static constexpr int kRefill = 10;
    static constexpr float kReloadAnimationDelay = 0.6f;
    static constexpr float kRefillDelay = 0.5f;

    ObjectRef GunBulletSpawner;  // the muzzle point: its position and forward axis are the ray
    ObjectRef GunMuzzle;         // the muzzle flash
    ObjectRef HitEffect;
    float ShotDamage = 0;
    uint32_t ShotDetectionLayerMask = 0;
    std::optional<KeptRayHit> hit;  // the last shot's ray; empty after a miss
    bool Shoot = false;
    bool reloaded = true;
    Ref<AudioSource> AudioPlayer;
    AudioClipRef ShotAudio;
    int PlayerTarget = 0;
    bool Alternate = false;
    bool once = true;
    int totalBullets = 10;
    float damage = 10;
    int maxBullets = 0;
    float damageAmt = 0;

    EnemyShooter();

    void wake() override;
    void frameStep() override;

    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();
    void PlayGunShot();
    void ApplyDamageToPlayer();
    void GunReloaded();
    void GotHit();

    // Counters for checks: rays cast so far (every shot casts one), and damage applications that
    // reached the player.
    int shotsFired() const { return shotsFired_; }
    int playerHits() const { return playerHits_; }

  private:
    Routine ReloadedDelayed();
    Routine GunReloadedDelayed();
    Routine DamagePlayer();
    int shotsFired_ = 0;
    int playerHits_ = 0;
};

}  // namespace salvo
