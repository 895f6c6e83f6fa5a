/*
 * Runs one gun frame by frame: frameStep reads the input record and either starts a reload, fires
 * through fireOneShot or does nothing, and the flags reloading and pulling keep it idle while a
 * timed routine waits. Both routines show the mission link's reload image during that wait, and
 * reloadRoutine fills the magazine only when its wait ends. fireOneShot casts its ray from the
 * main camera rather than from the gun, so without a camera rig it counts the shot but hits
 * nothing.
 */
#include "kits/shooter/weapon_behaviour.hpp"

#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scalar.hpp"
#include "kits/combat/damage.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_input.hpp"
#include "kits/shooter/sights.hpp"
#include "kits/shooter/weapon_effects.hpp"

namespace salvo {

namespace {
// Drawing a gun after a switch takes this long before it can fire.
constexpr float kPullTime = 0.35f;
}  // namespace

WeaponBehaviour::WeaponBehaviour() {
    defineOperation("CancelWeaponPull", [this] { cancelWeaponPull(false); });
}

// Both flags block frameStep, so a gun put away in mid-reload or mid-draw must not come back with
// either still set.
void WeaponBehaviour::onDisable() {
    if (reloading) {
        reloading = false;
        if (MissionLink* m = MissionLink::current()) m->ShowReloadImage(false);
    }
    pulling = false;
}

Routine WeaponBehaviour::pullRoutine() {
    pulling = true;
    if (MissionLink* m = MissionLink::current()) {
        m->ZoomToggle(false);
        m->ShowReloadImage(true);
    }
    co_await WaitSeconds{kPullTime};
    // The draw may have been ended during the wait, by onDisable or the CancelWeaponPull
    // operation; then there is nothing left to end.
    if (pulling) cancelWeaponPull(false);
}

void WeaponBehaviour::cancelWeaponPull(bool pull) {
    if (pull) {
        // Stopping the routines first keeps the wait of an earlier draw from ending the new one
        // early.
        stopAllRoutines();
        startRoutine(pullRoutine());
        return;
    }
    if (!pulling) return;
    pulling = false;
    if (MissionLink* m = MissionLink::current()) m->ShowReloadImage(false);
}

void WeaponBehaviour::frameStep() {
    PlayerInputRecord* input = PlayerInputRecord::current();
    if (!input) return;
    CameraRig* rig = CameraRig::onMainCamera(engine());
    SceneObject* player = rig ? rig->playerObj.get() : nullptr;
    PlayerController* pc = player ? player->getComponent<PlayerController>() : nullptr;
    if (pc && (pc->dead || pc->restarting)) return;
    if (reloading || pulling) return;
    if (input->reloadPress && bulletsLeft < bulletsPerClip) {
        startReload();
        return;
    }
    if (!input->fireHold) return;
    double now = engine().time().time();
    // The small tolerance lets a shot through when rounding puts the frame a hair before its due
    // time. With fireRate 0.12, a shot due at 1.00 and fired at 1.04 makes the next one due at
    // 1.12, not 1.16.
    if (now + 1e-6 < nextShotTime_) return;
    if (bulletsLeft <= 0) {
        startReload();
        return;
    }
    // Carry the remainder so the rate holds on average at any frame rate.
    nextShotTime_ = now - nextShotTime_ > fireRate ? now + fireRate : nextShotTime_ + fireRate;
    lastShotTime = now;
    --bulletsLeft;
    fireOneShot();
    if (bulletsLeft <= 0) startReload();
}

Vec3 WeaponBehaviour::shotDirection(const Transform& view) {
    Vec3 forward = view.forward();
    if (!(spreadDegrees > 0)) return forward;
    // Evenly over the cone's disc: the radius goes with the square root of a uniform draw.
    Random& r = engine().random();
    // The offset is applied one unit ahead, so its length is the tangent of the angle. A draw of
    // 0.25 gives half the full radius, which encloses a quarter of the disc.
    float radius = std::tan(spreadDegrees * scalar::kDeg2Rad) * std::sqrt(r.value());
    float turn = r.range(0.0f, 360.0f) * scalar::kDeg2Rad;
    return (forward + view.right() * (radius * std::cos(turn)) + view.up() * (radius * std::sin(turn)))
        .normalized();
}

bool WeaponBehaviour::fireOneShot() {
    ++shotsFired;
    OnFireShoot.invoke();
    bool low = lowEndDevice && lowEndDevice();
    lastShotEffects = {low ? 1 : muzzleEmitters, !low && ejectsShells, !low, !low, !low, false, !low};

    CameraRig* rig = CameraRig::onMainCamera(engine());
    SceneObject* cam = rig ? &rig->object() : nullptr;
    if (!cam) return false;
    Vec3 origin = cam->transform().position();
    Vec3 dir = shotDirection(cam->transform());
    auto hit = engine().subsystem<PhysicsWorld>().raycast(origin, dir, range, hitMask);
    if (!hit) return false;
    // Set only now because a mark needs a surface; the list above leaves it false for a miss.
    lastShotEffects.bulletMark = !low;
    SceneObject* player = rig->playerObj.get();
    WeaponHit wh{damage,
                 dir,
                 player ? player->transform().position() : origin,
                 player ? &player->transform() : nullptr,
                 hit->point,
                 false};
    wh.isPlayer = true;
    if (WeaponEffects* fx = rig->weaponObj ? rig->weaponObj->getComponent<WeaponEffects>() : nullptr)
        fx->impactEffect(*hit, low);
    for (int heads = dealDamage(hit->collider->object(), wh); heads > 0; --heads)
        if (MissionLink* m = MissionLink::current()) m->countHeadShot();
    return true;
}

void WeaponBehaviour::startReload() {
    if (reloading || !object().activeInHierarchy()) return;
    reloadHandle_ = startRoutine(reloadRoutine());
}

Routine WeaponBehaviour::reloadRoutine() {
    reloading = true;
    if (Sights* s = Sights::forPlayer(engine())) s->zoomOff();
    if (MissionLink* m = MissionLink::current()) {
        m->ZoomToggle(false);
        m->ShowReloadImage(true);
    }
    co_await WaitSeconds{reloadTime};
    bulletsLeft = bulletsPerClip;
    reloading = false;
    if (MissionLink* m = MissionLink::current()) m->ShowReloadImage(false);
}

}  // namespace salvo
