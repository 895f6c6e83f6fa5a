#pragma once
// What the player's weapon hits: components on a hit collider's object that take the shot.
// The weapon calls every receiver on the object it hit, in component order.
#include "engine/vec.hpp"

namespace salvo {

class Transform;

struct WeaponHit {
    float damage = 0;
    Vec3 direction;    // the shot's direction
    Vec3 attackerPos;  // the player's position
    Transform* attacker = nullptr;
    Vec3 point;
    bool isExplosion = false;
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
};

}  // namespace salvo
