#pragma once
// What takes damage: components on a hit object that take the shot, the blast or the enemy's
// bullet. Every weapon and blast hands its damage to dealDamage (kits/combat/damage.hpp), which
// calls every receiver on the object, in component order.
#include "engine/vec.hpp"

namespace salvo {

class Component;
class Transform;

struct WeaponHit {
    float damage = 0;
    Vec3 direction;    // the shot's direction
    Vec3 attackerPos;  // the player's position
    Transform* attacker = nullptr;
    Vec3 point;
    bool isExplosion = false;
    bool isMelee = false;
    bool isPlayer = false;  // fired by the player's own weapon (not a blast, not an enemy's shot)
};

class WeaponHitReceiver {
  public:
    virtual ~WeaponHitReceiver() = default;
    // False makes the weapon skip this receiver (for example a body part whose AI is switched off).
    virtual bool acceptsWeaponHits() const { return true; }
    virtual void receiveWeaponHit(const WeaponHit& hit) = 0;
    // The head flag of the headshot rule: the weapon applies the damage first, then clears the flag
    // and counts one headshot.
    virtual bool headFlag() const { return false; }
    virtual void clearHeadFlag() {}
    // What the damage lands on when it is not this receiver's own object: the parts of one body
    // share it, so one blast reaches them once.
    virtual const Component* damageOwner() const { return nullptr; }
};

}  // namespace salvo
