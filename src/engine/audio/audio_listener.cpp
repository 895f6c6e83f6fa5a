/*
 * Keeps one listener volume per engine, which the static calls reach through Engine::current().
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/engine.hpp"
#include "engine/scalar.hpp"

namespace salvo {

void AudioSettings::setListenerVolume(float v) {
    // NaN is stored as 0.
    listenerVolume_ = std::isnan(v) ? 0.0f : scalar::clamp01(v);
}

float AudioListener::volume() {
    return Engine::current().subsystem<AudioSettings>().listenerVolume();
}

void AudioListener::setVolume(float v) {
    Engine::current().subsystem<AudioSettings>().setListenerVolume(v);
}

}  // namespace salvo
