/*
 * Stores a mixer's exposed parameters by name; reads and writes of other names fail without
 * creating them.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/log.hpp"

namespace salvo {

void AudioMixer::exposeParameter(std::string parameter, float initial) {
    // Exposing a name again resets its value to initial.
    params_[std::move(parameter)] = initial;
}

bool AudioMixer::isExposed(std::string_view parameter) const {
    return params_.find(parameter) != params_.end();
}

bool AudioMixer::setFloat(std::string_view parameter, float value) {
    auto it = params_.find(parameter);
    if (it == params_.end()) {
        // The insert succeeds just the first time, which limits the warning to once per name and
        // mixer.
        if (warned_.insert(std::string(parameter)).second)
            logWarning("Audio mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) + "'");
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& out) const {
    auto it = params_.find(parameter);
    if (it == params_.end()) return false;
    out = it->second;
    return true;
}

float AudioMixer::value(std::string_view parameter) const {
    float v = 0.0f;
    // v keeps its 0 when the lookup fails.
    getFloat(parameter, v);
    return v;
}

}  // namespace salvo
