/*
 * Turns a trigger contact into damage, looking for the controller and the ragdoll on the touching
 * collider's own object.
 */
#include "game/mission/lower_plane_killer.hpp"

#include "engine/physics/collider.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_ragdoll.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

void LowerPlaneKiller::onTriggerEnter(Collider& other) {
    SceneObject& o = other.object();
    AIShooterController* ai = o.getComponent<AIShooterController>();
    // Checked first so that a body already dead takes no further damage.
    if (!ai || ai->isDead()) return;
    AIRagdoll* ragdoll = o.getComponent<AIRagdoll>();
    if (!ragdoll) return;
    if (AICharacterHealth* h = ragdoll->characterHealth.get()) h->ChangeHealth(-kFallDamage);
}

}  // namespace salvo
