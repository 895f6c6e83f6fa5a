#pragma once
// The player of a mission: the shooter kit's rig with the game's parts on it (input on the body,
// the look control on the camera pivot, aim assist on the main camera, automatic fire from it).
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

// What the player's guns, aim assist and automatic fire see: everything but the player.
inline constexpr uint32_t kPlayerShotMask = kDefaultRaycastLayers & ~layerBit(kPlayerLayer);

struct MissionPlayer {
    PlayerRigParts rig;
    InputControl* input = nullptr;
    SmoothMouseLook* look = nullptr;
    AutoAimAssist* aim = nullptr;
    AutoFire* fire = nullptr;
};

// `guns` in store order: gun N is weapon N.
MissionPlayer buildMissionPlayer(Engine& engine, const std::vector<GunSpec>& guns, Template grenade = {});

}  // namespace salvo
