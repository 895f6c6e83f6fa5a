#include "kits/shooter/weapon_effects.hpp"

#include "engine/engine.hpp"

namespace salvo {

void WeaponEffects::impactEffect(const RaycastHit& hit, bool lowEnd) {
    ++impacts;
    lastImpactPoint = hit.point;
    if (!lowEnd) ++bulletMarks;
}

void WeaponEffects::impactEffectAt(Vec3 point) {
    ++impacts;
    lastImpactPoint = point;
}

void WeaponEffects::explosionEffect(Vec3 point) {
    ++explosions;
    lastExplosionPoint = point;
    if (!explosionFire) return;
    if (SceneObject* fire = engine().instantiate(explosionFire, point, Quat::identity()))
        engine().destroy(*fire, explosionFireSeconds);
}

}  // namespace salvo
