/*
 * Rewrites the camera's size on every late frame from the base captured at enable, so the offset
 * does not accumulate; without a camera each step does nothing.
 */
#include "game/player/weapon_camera_animation.hpp"

#include "engine/render/camera.hpp"

namespace salvo {

void WeaponCameraAnimation::onEnable() {
    if (Camera* c = weaponCamera.get()) initialCameraOrthoSize = c->orthographicSize;
}

void WeaponCameraAnimation::lateFrameStep() {
    if (Camera* c = weaponCamera.get()) c->orthographicSize = multiplier + initialCameraOrthoSize;
}

void WeaponCameraAnimation::onDisable() {
    if (Camera* c = weaponCamera.get()) c->orthographicSize = initialCameraOrthoSize;
}

}  // namespace salvo
