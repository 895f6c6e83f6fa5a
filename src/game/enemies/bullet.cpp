/*
 * Moves a launched bullet in a straight line each frame and tests whether that frame's flight
 * reached the hit point. Launch must come first: it fixes direction, speed, target and start time,
 * and until then frameStep does nothing. Arrival kills through the CharacterDamage found from the
 * hit object, and isEnemyShot guards that kill against a repeat.
 */
#include "game/enemies/bullet.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/weapon_effects.hpp"

namespace salvo {

namespace {
// Distance from p to the segment a..b.
float segmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A frame without movement gives a zero-length segment, which would divide by zero; its start
    // point is used instead.
    float t = len2 > 0 ? dot(p - a, ab) / len2 : 0.0f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return distance(p, a + ab * t);
}
}  // namespace

void Bullet::Launch(float force, Transform& target, Vec3 point) {
    CameraRig* rig = CameraRig::onMainCamera(engine());
    mainCamTransform = rig ? &rig->object() : nullptr;
    SceneObject* weapons = rig ? rig->weaponObj.get() : nullptr;
    WeaponEffectsComponent = weapons ? weapons->getComponent<WeaponEffects>() : nullptr;
    direction = (point - transform().position()).normalized();
    shootingForce = force;
    hitTransform = &target.object();
    hitPoint = point;
    isEnemyShot = false;
    lastPosition_ = transform().position();
    launchedAt_ = engine().time().time();
    launched_ = true;
}

void Bullet::frameStep() {
    if (!launched_) return;
    // Saved before Move, since the arrival test needs both ends of this frame's path.
    lastPosition_ = transform().position();
    Move();
    Rotate();
    CheckDistanceToEnemy();
}

void Bullet::Move() {
    // direction has unit length, so shootingForce is units per second: 60 over a 0.02 s frame
    // moves 1.2 units.
    transform().translate(direction * shootingForce * engine().time().deltaTime());
}

void Bullet::Rotate() {
    if (SceneObject* v = visualTransform.get())
        v->transform().rotate(Vec3{0, 0, engine().time().deltaTime() * kSpinDegreesPerSecond}, true);
}

void Bullet::CheckDistanceToEnemy() {
    SceneObject* target = hitTransform.get();
    CharacterDamage* cd = target ? target->getComponentInParent<CharacterDamage>() : nullptr;
    bool arrived = segmentDistance(hitPoint, lastPosition_, transform().position()) <= kArrivalDistance;
    if (arrived && !isEnemyShot && cd) {
        if (WeaponEffects* fx = WeaponEffectsComponent.get()) {
            SceneObject* cam = mainCamTransform.get();
            // Sets the effect 0.2 units back against the camera's view direction; without a camera
            // it stays on hitPoint.
            Vec3 back = cam ? cam->transform().forward() * 0.2f : Vec3{};
            fx->impactEffect(target->getComponent<Collider>(), hitPoint - back, false, true, hitPoint);
        }
        isEnemyShot = true;
        cd->DeathFunctionNPC();
        engine().destroy(object());
        return;
    }
    // Reached by a bullet still in flight, and by one that arrived but found no CharacterDamage.
    if (engine().time().time() - launchedAt_ > kLifetime) engine().destroy(object());
}

void Bullet::EnemyDeathFunction() {
    SceneObject* target = hitTransform.get();
    if (CharacterDamage* cd = target ? target->getComponentInParent<CharacterDamage>() : nullptr)
        cd->DeathFunctionNPC();
}

void Bullet::ShootEnemy(Transform& target, EnemyController& enemy) {
    // Marks the shot as dealt with, so CheckDistanceToEnemy does not kill as well.
    isEnemyShot = true;
    enemy.OnEnemyShot(transform().forward(), target.object().getComponent<RigidBody>());
}

}  // namespace salvo
