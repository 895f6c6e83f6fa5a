#pragma once
// What a thrown grenade's fuse and a land mine set off: an explosive's damage model.
namespace salvo {

class ExplosiveTarget {
  public:
    virtual ~ExplosiveTarget() = default;
    virtual float remainingHitPoints() const = 0;
    virtual void takeExplosiveDamage(float damage) = 0;
};

}  // namespace salvo
