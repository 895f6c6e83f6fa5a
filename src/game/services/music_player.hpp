#pragma once
// Starts the menu music (the audio source on the same object) when the menu starts, if "Music" is 1.
#include "engine/component.hpp"

namespace salvo {

class MusicPlayer : public Component {
  public:
    void start() override;
};

}  // namespace salvo
