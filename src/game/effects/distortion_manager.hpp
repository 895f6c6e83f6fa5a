#pragma once
// The list of distortion sources the distortion renderer draws, in registration order. One list
// per engine: it outlives every scene, and a source is in it exactly while it is enabled.
#include <cstddef>
#include <vector>

#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class CommandBuffer;
class DistortionEffect;
class Engine;

class DistortionManager : public Subsystem {
  public:
    explicit DistortionManager(Engine&) {}
    // The current engine's list, created on first use.
    static DistortionManager& Instance();

    void Register(DistortionEffect& distortionEffect);
    // Removes the first occurrence; nothing when it is not listed.
    void Deregister(DistortionEffect& distortionEffect);
    // One draw per registered source, with its renderer and material. A source that is gone, or
    // whose renderer is gone, draws nothing.
    void PopulateCommandBuffer(CommandBuffer& commandBuffer);

    std::size_t count() const { return _distortionEffects.size(); }

  private:
    std::vector<Ref<DistortionEffect>> _distortionEffects;
};

}  // namespace salvo
