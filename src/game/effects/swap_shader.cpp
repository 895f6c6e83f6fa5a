/*
 * Each contact rewrites the outline width from the other object's tag, 0.02 for the player and 0
 * otherwise, so the end of a contact changes nothing.
 */
#include "game/effects/swap_shader.hpp"

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

void SwapShader::onContactStart(const Contact& contact) {
    if (!contact.otherCollider) return;
    const std::string& tag = contact.otherCollider->object().tag();
    logInfo(tag);
    MeshRenderer* r = meshRenderer.get();
    Material* m = r ? r->material() : nullptr;
    if (!m) return;
    m->setFloat(kOutlineWidth, tag == kPlayerTag ? kPlayerOutline : 0.0f);
}

}  // namespace salvo
