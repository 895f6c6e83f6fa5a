#include "kits/shooter/weapon_effects.hpp"

#include "engine/engine.hpp"

namespace salvo {

void WeaponEffects::ImpactEffect(const RaycastHit& hit, bool lowEnd) {
    ++impacts;
    lastImpactPoint = hit.point;
    if (!lowEnd) ++bulletMarks;
}

void WeaponEffects::ImpactEffectAt(Vec3 point) {
    ++impacts;
    lastImpactPoint = point;
}

void WeaponEffects::ExplosionEffect(Vec3 point) {
    ++explosions;
    lastExplosionPoint = point;
    if (!explosionFire) return;
    if (SceneObject* fire = engine().instantiate(explosionFire, point, Quat::identity()))
        engine().destroy(*fire, explosionFireSeconds);
}

}  // namespace salvo
