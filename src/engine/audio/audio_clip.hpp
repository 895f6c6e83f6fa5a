#pragma once
// A sound asset. Headless, a clip is only its name and its length in seconds at pitch 1.
#include <memory>
#include <string>

namespace salvo {

struct AudioClip {
    std::string name;
    float length = 0.0f;

    static std::shared_ptr<const AudioClip> make(std::string name, float length) {
        return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace salvo
