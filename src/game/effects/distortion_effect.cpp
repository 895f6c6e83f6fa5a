/*
 * Being enabled is what puts a source in the manager's list, and being disabled takes it out.
 */
#include "game/effects/distortion_effect.hpp"

#include "engine/log.hpp"
#include "game/effects/distortion_manager.hpp"

namespace salvo {

void DistortionEffect::onEnable() {
    renderer_ = getComponent<salvo::Renderer>();
    if (salvo::Renderer* r = renderer_.get()) {
        r->setEnabled(false);
        material_ = r->sharedMaterial;
    } else {
        // Drops the material of an earlier enable, so it is not kept without its renderer.
        material_ = nullptr;
        logWarning("DistortionEffect on '" + object().name() + "' has no renderer; it draws nothing");
    }
    DistortionManager::Instance().Register(*this);
}

void DistortionEffect::onDisable() {
    DistortionManager::Instance().Deregister(*this);
}

}  // namespace salvo
