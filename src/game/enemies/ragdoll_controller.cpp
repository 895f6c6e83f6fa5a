/*
 * Both public calls go through one helper, which sets each body's kinematic flag to the opposite
 * of the requested state and records it for ragdollOn.
 */
#include "game/enemies/ragdoll_controller.hpp"

#include "engine/physics/rigid_body.hpp"

namespace salvo {

void RagdollController::setSimulated(bool on) {
    for (RigidBody* b : object().getComponentsInChildren<RigidBody>(true)) b->setKinematic(!on);
    on_ = on;
}

void RagdollController::EnableRagdoll() {
    setSimulated(true);
}
void RagdollController::DisableRagdoll() {
    setSimulated(false);
}

}  // namespace salvo
