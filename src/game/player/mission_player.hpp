#pragma once
// The player of a mission: the shooter kit's rig with the game's parts on it (input on the body,
// the look control on the camera pivot, aim assist on the main camera, automatic fire from it, and the
// orthographic weapon camera under the main camera).
#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.hpp"
#include "engine/template.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {

class AutoAimAssist;
class AutoFire;
class InputControl;
class SmoothMouseLook;
class WeaponCameraAnimation;

// What the player's guns, aim assist and automatic fire see: everything but the player.
inline constexpr uint32_t kPlayerShotMask = kDefaultRaycastLayers & ~layerBit(kPlayerLayer);

struct MissionPlayer {
    PlayerRigParts rig;
    InputControl* input = nullptr;
    SmoothMouseLook* look = nullptr;
    AutoAimAssist* aim = nullptr;
    AutoFire* fire = nullptr;
    // The orthographic camera that draws the held weapon, with its animated size.
    WeaponCameraAnimation* weaponView = nullptr;
};

// The weapon camera's size at rest.
inline constexpr float kWeaponCameraSize = 0.5f;

// `guns` in store order: gun N is weapon N.
MissionPlayer buildMissionPlayer(Engine& engine, const std::vector<GunSpec>& guns, Template grenade = {});

}  // namespace salvo
