/*
 * Frees an arrow by detaching it, then turning its body dynamic and its box solid, where it has
 * them.
 */
#include "kits/shooter/stuck_arrow.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace salvo {

void StuckArrow::release() {
    object().setParent(nullptr);
    if (RigidBody* rb = getComponent<RigidBody>()) rb->setKinematic(false);
    if (BoxCollider* box = getComponent<BoxCollider>()) box->setTrigger(false);
    object().setTag("Usable");
    falling = true;
}

}  // namespace salvo
