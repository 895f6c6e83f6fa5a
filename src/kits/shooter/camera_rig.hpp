#pragma once
// The camera rig on the player's main camera: names the player object and the weapon object.
#include "engine/component.hpp"
#include "kits/combat/player_link.hpp"

namespace salvo {

class CameraRig : public Component, public PlayerLink {
  public:
    ObjectRef playerObj;  // authored
    ObjectRef weaponObj;  // authored

    SceneObject* playerObject() const override { return playerObj.get(); }
    Transform& viewTransform() override { return transform(); }

    // The rig on the main camera (the active object tagged "MainCamera"), or nullptr.
    static CameraRig* onMainCamera(Engine& engine);
};

}  // namespace salvo
