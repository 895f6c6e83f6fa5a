#pragma once
// One gun of the player: fires hit rays along the view while the fire input is held, at its rate,
// from its magazine; reloads; hands hits to the receivers on the object hit.
#include <cstdint>
#include <string>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/notification.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Transform;
class WeaponEffects;

class WeaponBehaviour : public Component {
  public:
    // Authored tuning.
    float damage = 30.0f;
    float fireRate = 0.12f;  // seconds between shots
    float range = 200.0f;
    int bulletsPerClip = 30;
    float reloadTime = 1.6f;
    float zoomSensitivity = 0.5f;  // look sensitivity factor while zoomed
    float zoomFov = 40.0f;         // field of view while zoomed
    bool canZoom = true;
    float spreadDegrees = 0.0f;  // half-angle of the cone a shot leaves in, around the view
    uint32_t hitMask = 0xFFFFFFFFu & ~(1u << 2) & ~(1u << 11);  // all but ignore-ray and the player
    int muzzleEmitters = 3;
    bool ejectsShells = true;
    // Melee: a swing delay above 0 or an active attack makes backstabs deadly.
    float meleeSwingDelay = 0.0f;
    bool meleeActive = false;

    int bulletsLeft = 30;
    bool reloading = false;
    bool pulling = false;  // being drawn after a switch
    SceneEvent<> OnFireShoot;

    // Counters of what the last shot showed (tests and low-end checks).
    struct ShotEffects {
        int muzzleEmitters = 0;
        bool shell = false, smoke = false, muzzleLight = false, shotLight = false, bulletMark = false;
        bool muzzleTint = false;  // the muzzle flash's tint colour was set
    };
    ShotEffects lastShotEffects;
    int shotsFired = 0;
    double lastShotTime = -1e9;

    WeaponBehaviour();
    void onDisable() override;
    void frameStep() override;

    // Fires one shot now (no rate or magazine check); returns whether the ray hit something.
    bool fireOneShot();
    void startReload();
    // Ends (or with `pull` true, starts) the draw after a weapon switch.
    void cancelWeaponPull(bool pull);
    bool isCurrent() const { return object().activeInHierarchy() && enabled(); }

    // Whether the device is low-end: weapon effects are thinned. Set by the game at start-up.
    static inline EngineLocal<bool (*)()> lowEndDevice;

  private:
    // The view's forward, turned by a random draw within the spread cone.
    Vec3 shotDirection(const Transform& view);
    Routine reloadRoutine();
    Routine pullRoutine();
    RoutineHandle reloadHandle_;
    double nextShotTime_ = -1e9;
};

}  // namespace salvo
