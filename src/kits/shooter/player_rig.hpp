#pragma once
// The player rig: body, camera with its rig, weapons, level fader and overlays, put together.
#include <string>
#include <vector>

#include "engine/template.hpp"

namespace salvo {

class Engine;
class SceneObject;

// One gun's tuning, as the game's gun list gives it (gun N is weapon N).
struct GunSpec {
    std::string name;
    float damage;    // per hit
    float fireRate;  // seconds between shots
    float range;     // metres
    int magazine;
    float reloadTime;
    float zoomSensitivity;  // look sensitivity factor while zoomed
    bool canZoom;
    float zoomFov = 40.0f;       // field of view while zoomed
    float spreadDegrees = 0.0f;  // half-angle of the cone the shots leave in
};

struct PlayerRigParts {
    SceneObject* root = nullptr;         // placed at the mission's start pose
    SceneObject* player = nullptr;       // the body: tag "PlayerNew", layer 11
    SceneObject* cameraPivot = nullptr;  // carried at eye height; the look control turns it
    SceneObject* camera = nullptr;       // on the pivot; tag "MainCamera", with the camera rig
    SceneObject* weapons = nullptr;
    SceneObject* fader = nullptr;
    SceneObject* lowHealth = nullptr;
};

// The player's physics layer.
inline constexpr int kPlayerLayer = 11;

// Builds the rig under `parent` (or as a root). `grenade` is the thrown-grenade template.
PlayerRigParts buildPlayerRig(Engine& engine, const std::vector<GunSpec>& guns, Template grenade = {},
                              SceneObject* parent = nullptr);

}  // namespace salvo
