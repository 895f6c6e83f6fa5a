#include "kits/shooter/weapon_effects.hpp"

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
}

}  // namespace salvo
