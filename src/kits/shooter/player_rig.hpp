#pragma once
// The player rig: body, camera with its rig, weapons, level fader and overlays, put together.
#include <string>
#include <vector>

#include "engine/template.hpp"

namespace salvo {

class Engine;
class SceneObject;

struct GunSpec {
    std::string name;
    float damage;
    float fireRate;  // seconds between shots
    float range;
    int magazine;
    float reloadTime;
    float zoomSensitivity;
    bool canZoom;
};

// The store's 21 guns, in store order (gun N is weapon N).
const std::vector<GunSpec>& defaultGuns();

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
PlayerRigParts buildPlayerRig(Engine& engine, const std::vector<GunSpec>& guns = defaultGuns(),
                              Template grenade = {}, SceneObject* parent = nullptr);

}  // namespace salvo
