#pragma once
// The listener and the global listener volume. The volume belongs to the engine (one per run), so
// it survives scene loads; AudioListener components only mark where the scene hears from.
#include "engine/component.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

// Engine-wide audio state: engine.subsystem<AudioSettings>().
class AudioSettings : public Subsystem {
  public:
    explicit AudioSettings(Engine&) {}
    // 0..1; values outside are clamped.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v);

  private:
    float listenerVolume_ = 1.0f;
};

class AudioListener : public Component {
  public:
    // The current engine's global listener volume.
    static float volume();
    static void setVolume(float v);
};

}  // namespace salvo
