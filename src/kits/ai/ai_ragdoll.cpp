/*
 * Gathers the children's rigid bodies on waking and holds them kinematic until the health's death
 * event, or a health already dead, lets them go.
 */
#include "kits/ai/ai_ragdoll.hpp"

#include "engine/physics/collider.hpp"

namespace salvo {

void AIRagdoll::wake() {
    if (!characterHealth) characterHealth = getComponent<AICharacterHealth>();
    for (RigidBody* b : object().getComponentsInChildren<RigidBody>(true)) {
        // A rigid body on the root itself is left as it is.
        if (&b->object() == &object()) continue;
        bodies_.emplace_back(b);
        b->setKinematic(true);
    }
    if (AICharacterHealth* h = characterHealth.get()) {
        h->onDeath.bind(*this, [this] { goLimp(); });
        if (h->isDead()) goLimp();
    }
}

void AIRagdoll::goLimp() {
    if (limp_) return;
    limp_ = true;
    for (Collider* c : object().getComponents<Collider>()) c->setEnabled(false);
    for (auto& b : bodies_)
        if (RigidBody* body = b.get()) body->setKinematic(false);
}

}  // namespace salvo
