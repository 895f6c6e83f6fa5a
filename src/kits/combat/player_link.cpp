/*
 * Looks the player up through the main camera on each call, keeping no pointer.
 */
#include "kits/combat/player_link.hpp"

#include "engine/engine.hpp"

namespace salvo {

PlayerLink* findPlayer(Engine& engine) {
    SceneObject* cam = engine.findWithTag("MainCamera");
    return cam ? cam->getComponent<PlayerLink>() : nullptr;
}

}  // namespace salvo
