/*
 * Places the gun at one of four markers when the matching operation is called, and records the
 * current pose in four flags. The four switches share switchTo, which receives the flag and the
 * marker of the wanted pose.
 */
#include "game/enemies/enemy_gun_holder.hpp"

namespace salvo {

EnemyGunHolder::EnemyGunHolder() {
    defineOperation("SwitchToIdleGunPosition", [this] { SwitchToIdleGunPosition(); });
    defineOperation("SwitchToWalkingGunPosition", [this] { SwitchToWalkingGunPosition(); });
    defineOperation("SwitchToGunShootingPosition", [this] { SwitchToGunShootingPosition(); });
    defineOperation("SwitchToGunRunPosition", [this] { SwitchToGunRunPosition(); });
}

void EnemyGunHolder::switchTo(bool& flag, const ObjectRef& marker) {
    // A repeated call for the current pose ends here, without placing the gun again.
    if (flag) return;
    SceneObject* gun = Gun.get();
    SceneObject* at = marker.get();
    if (!gun || !at) return;
    gun->transform().setPositionAndRotation(at->transform().position(), at->transform().rotation());
    // The flag refers to one of these four, so it must be set after they are cleared.
    Idle = Walking = Shooting = Run = false;
    flag = true;
}

void EnemyGunHolder::SwitchToIdleGunPosition() {
    switchTo(Idle, IdleGunPosition);
}
void EnemyGunHolder::SwitchToWalkingGunPosition() {
    switchTo(Walking, WalkingGunPosition);
}
void EnemyGunHolder::SwitchToGunShootingPosition() {
    switchTo(Shooting, GunShootingPosition);
}
void EnemyGunHolder::SwitchToGunRunPosition() {
    switchTo(Run, GunRunPosition);
}

void EnemyGunHolder::ToggleGun(bool State) {
    if (SceneObject* gun = Gun.get()) gun->setActive(State);
}

}  // namespace salvo
