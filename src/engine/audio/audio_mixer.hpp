#pragma once
// An audio mixer asset: named float parameters that its author exposed (volumes in decibels).
// Scenes share one mixer between components, so it is held by shared pointer.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace salvo {

class AudioMixer {
  public:
    explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}
    static std::shared_ptr<AudioMixer> make(std::string name) {
        return std::make_shared<AudioMixer>(std::move(name));
    }

    const std::string& name() const { return name_; }
    // Authoring: makes a parameter settable by name.
    void exposeParameter(std::string parameter, float initial = 0.0f);
    bool isExposed(std::string_view parameter) const;

    // False, with a warning once per name, for a parameter the mixer does not expose.
    bool setFloat(std::string_view parameter, float value);
    // False (and `out` untouched) for a parameter the mixer does not expose.
    bool getFloat(std::string_view parameter, float& out) const;
    // The value, or 0 when the parameter is not exposed.
    float value(std::string_view parameter) const;

  private:
    std::string name_;
    std::map<std::string, float, std::less<>> params_;
    std::set<std::string, std::less<>> warned_;
};

using AudioMixerRef = std::shared_ptr<AudioMixer>;

}  // namespace salvo
