#pragma once
// The player as every kit sees it, without knowing which kit built the player: the component on
// the main camera (the active object tagged "MainCamera") that names the player object.
#include "engine/component.hpp"

namespace salvo {

class PlayerLink {
  public:
    virtual ~PlayerLink() = default;
    // The player's object (its damage receivers sit on it or below it), or nullptr.
    virtual SceneObject* playerObject() const = 0;
    // Where the player looks from.
    virtual Transform& viewTransform() = 0;
};

// The player link on the main camera, or nullptr.
PlayerLink* findPlayer(Engine& engine);

}  // namespace salvo
