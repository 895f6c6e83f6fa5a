/*
 * Keeps the enabled distortion sources and turns them into draw commands when the distortion
 * renderer asks. Sources add and remove themselves, and the list is only read while drawing.
 */
#include "game/effects/distortion_manager.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/post_processing.hpp"
#include "game/effects/distortion_effect.hpp"

namespace salvo {

DistortionManager& DistortionManager::Instance() {
    return Engine::current().subsystem<DistortionManager>();
}

void DistortionManager::Register(DistortionEffect& distortionEffect) {
    // No duplicate check: a source registered twice is drawn twice and needs two removals.
    _distortionEffects.emplace_back(&distortionEffect);
}

void DistortionManager::Deregister(DistortionEffect& distortionEffect) {
    auto it = std::find_if(_distortionEffects.begin(), _distortionEffects.end(),
                           [&](const Ref<DistortionEffect>& r) { return r.get() == &distortionEffect; });
    if (it != _distortionEffects.end()) _distortionEffects.erase(it);
}

void DistortionManager::PopulateCommandBuffer(CommandBuffer& commandBuffer) {
    for (const Ref<DistortionEffect>& r : _distortionEffects) {
        DistortionEffect* e = r.get();
        salvo::Renderer* renderer = e ? e->Renderer() : nullptr;
        // Dead entries are skipped here, not erased, so count() still includes them.
        if (!renderer) continue;
        commandBuffer.drawRenderer(renderer, e->Material().get());
    }
}

}  // namespace salvo
