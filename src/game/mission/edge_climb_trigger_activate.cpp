/*
 * Enables the referenced box collider on any entry; nothing here disables it again.
 */
#include "game/mission/edge_climb_trigger_activate.hpp"

#include "engine/physics/collider.hpp"

namespace salvo {

void EdgeClimbTriggerActivate::onTriggerEnter(Collider& /*other*/) {
    if (BoxCollider* b = triggerToActivate.get()) b->setEnabled(true);
}

}  // namespace salvo
