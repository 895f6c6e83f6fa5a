/*
 * Counts each impact and explosion first, then places the visible part only if what it needs is
 * there: a pooled decal for a bullet mark, or an instantiated fire that is destroyed after its
 * time.
 */
#include "kits/shooter/weapon_effects.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "kits/shooter/bullet_mark.hpp"
#include "kits/shooter/object_pool.hpp"

namespace salvo {

void WeaponEffects::impactEffect(const RaycastHit& hit, bool lowEnd) {
    impactEffect(hit.collider, hit.point, false, false, hit.normal, lowEnd);
}

void WeaponEffects::impactEffect(Collider* collider, Vec3 point, bool npcAttack, bool melee, Vec3 normal,
                                 bool lowEnd) {
    ++impacts;
    lastImpactPoint = point;
    if (lowEnd || npcAttack || melee) return;
    ++bulletMarks;
    ObjectPool* pool = ObjectPool::instance.get();
    // bulletMarks is already counted, so it rises even when no decal can be placed.
    if (!pool || bulletMarkSlot <= 0 || !collider) return;
    Vec3 n = normal.sqrMagnitude() > 1e-6f ? normal.normalized() : Vec3::up();
    // lookRotation needs an up that is not parallel to the normal: a floor's (0, 1, 0) uses
    // forward, a wall's (1, 0, 0) uses up.
    Quat facing = Quat::lookRotation(n, n.y > 0.99f || n.y < -0.99f ? Vec3::forward() : Vec3::up());
    if (SceneObject* mark = pool->spawn(bulletMarkSlot, point, facing)) {
        if (BulletMark* m = mark->getComponent<BulletMark>()) m->poolSlot = bulletMarkSlot;
        mark->setParent(&collider->object());
    }
}

void WeaponEffects::explosionEffect(Vec3 point, bool isGrenade) {
    ++explosions;
    if (isGrenade) ++grenadeExplosions;
    lastExplosionPoint = point;
    if (!explosionFire) return;
    if (SceneObject* fire = engine().instantiate(explosionFire, point, Quat::identity()))
        engine().destroy(*fire, explosionFireSeconds);
}

}  // namespace salvo
