#pragma once
// The weapon effects component: impact and explosion effects and bullet marks. Headless, each
// effect is counted and remembered so tests and the runner can see what a player would.
#include "engine/component.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/template.hpp"

namespace salvo {

class WeaponEffects : public Component {
  public:
    int impacts = 0;
    int bulletMarks = 0;
    int explosions = 0;
    int grenadeExplosions = 0;
    // The object pool slot of the bullet mark decals; 0: no decals.
    int bulletMarkSlot = 0;
    Vec3 lastImpactPoint;
    Vec3 lastExplosionPoint;
    // Authored: the fire and heat of a blast, placed at it and removed after `explosionFireSeconds`;
    // none when empty.
    Template explosionFire;
    float explosionFireSeconds = 2.0f;

    // A shot's impact; bullet marks (a decal carried by what was hit) are left out on a low-end
    // device.
    void impactEffect(const RaycastHit& hit, bool lowEnd);
    // An impact on `collider` at `point`: an NPC's attack or a melee blow leaves no bullet mark.
    void impactEffect(Collider* collider, Vec3 point, bool npcAttack, bool melee, Vec3 normal,
                      bool lowEnd = false);
    // `isGrenade` picks the grenade's variant of the effect.
    void explosionEffect(Vec3 point, bool isGrenade = false);
};

}  // namespace salvo
