/*
 * Disabling resets the rotation alone; the object keeps its position until the next enable moves
 * it.
 */
#include "game/effects/rotation_resetter.hpp"

#include "engine/transform.hpp"

namespace salvo {

void RotationResetter::onEnable() {
    transform().setRotation(Quat::identity());
    transform().setPosition(position);
}

void RotationResetter::onDisable() {
    transform().setRotation(Quat::identity());
}

}  // namespace salvo
