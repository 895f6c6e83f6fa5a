#pragma once
// The visible last-enemy bullet: flies straight to the point it was launched at and kills the soldier
// owning the body part there on arrival.
//
// Arrival is the segment flown in a frame passing within the arrival distance of the point, so no
// speed or frame time steps over it; a bullet that finds no soldier there ends after its lifetime.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class EnemyController;
class WeaponEffects;

class Bullet : public Component {
  public:
    static constexpr float kArrivalDistance = 0.5f;
    static constexpr float kSpinDegreesPerSecond = 1200.0f;
    static constexpr float kLifetime = 10.0f;

    ObjectRef visualTransform;
    ObjectRef hitTransform;
    bool isEnemyShot = false;
    float shootingForce = 0;
    Vec3 direction;
    Vec3 hitPoint;
    ObjectRef blood;
    ObjectRef mainCamTransform;
    Ref<WeaponEffects> WeaponEffectsComponent;

    void Launch(float force, Transform& target, Vec3 point);
    void frameStep() override;

    float GetBulletSpeed() const { return shootingForce; }
    SceneObject* GetHitEnemyTransform() const { return hitTransform.get(); }
    void EnemyDeathFunction();
    void ShootEnemy(Transform& target, EnemyController& enemy);

  private:
    void Move();
    void Rotate();
    void CheckDistanceToEnemy();
    Vec3 lastPosition_;
    double launchedAt_ = 0;
    bool launched_ = false;
};

}  // namespace salvo
