#pragma once
// On the player: launches the visible last-enemy bullet from the gun to the body part hit.
#include "engine/component.hpp"
#include "engine/template.hpp"

namespace salvo {

class Bullet;

class PlayerShootingController : public Component {
  public:
    Template bulletPrefab;
    ObjectRef bulletSpawnTransform;  // the launch pose; the player's own pose when unset
    float shootingForce = 40;
    float minDistanceToPlayAnimation = 0;
    bool isScopeEnabled = false;
    float scrollInput = 0;
    bool isShooting = false;
    bool wasScopeOn = false;
    Ref<Bullet> bulletInstance;

    // Leaves bulletInstance absent when no bullet could be made.
    void Shoot(Transform& hitPosition);
    void HandleShooting() {}
    void HandleScope() {}
};

// A launch record; nothing reads it.
struct vProjectileInstantiateData {
    Vec3 aimPos;
    Vec3 dir;
    float vel = 0;
};

}  // namespace salvo
