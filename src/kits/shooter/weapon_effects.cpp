/*
 * Records impacts and blasts, and places a decal or a fire for them when one is set up. Counting
 * comes first, so the numbers hold even where nothing can be shown.
 */
#include "kits/shooter/weapon_effects.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "kits/shooter/bullet_mark.hpp"
#include "kits/shooter/object_pool.hpp"

namespace salvo {

void WeaponEffects::impactEffect(const RaycastHit& hit, bool lowEnd) {
    ++impacts;
    lastImpactPoint = hit.point;
    if (lowEnd) return;
    ++bulletMarks;
    ObjectPool* pool = ObjectPool::instance.get();
    if (!pool || bulletMarkSlot <= 0 || !hit.collider) return;
    Vec3 n = hit.normal.sqrMagnitude() > 1e-6f ? hit.normal.normalized() : Vec3::up();
    // On a floor or ceiling the normal runs along the up axis, which then cannot fix the decal's
    // roll, so forward is used instead.
    Quat facing = Quat::lookRotation(n, n.y > 0.99f || n.y < -0.99f ? Vec3::forward() : Vec3::up());
    if (SceneObject* mark = pool->spawn(bulletMarkSlot, hit.point, facing)) {
        // Tells the mark which slot it came from.
        if (BulletMark* m = mark->getComponent<BulletMark>()) m->poolSlot = bulletMarkSlot;
        // The decal moves with what was hit.
        mark->setParent(&hit.collider->object());
    }
}

void WeaponEffects::impactEffectAt(Vec3 point) {
    ++impacts;
    lastImpactPoint = point;
}

void WeaponEffects::explosionEffect(Vec3 point, bool isGrenade) {
    ++explosions;
    if (isGrenade) ++grenadeExplosions;
    lastExplosionPoint = point;
    // Without a template, the blast is only counted.
    if (!explosionFire) return;
    if (SceneObject* fire = engine().instantiate(explosionFire, point, Quat::identity()))
        engine().destroy(*fire, explosionFireSeconds);
}

}  // namespace salvo
