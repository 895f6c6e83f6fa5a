#pragma once
// The level fader: a full-screen overlay faded to a colour. At the end of a fade-out it hands the
// mission's end to the mission controller.
#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/engine_local.hpp"

namespace salvo {

class Image;

class LevelFader : public Component {
  public:
    // The black end: the overlay stays this long before the result is shown.
    static constexpr float kHoldAfterFadeOut = 1.0f;

    Ref<Image> overlay;  // authored: the full-screen image; its object is shown while fading
    bool fading = false;

    // Fades the overlay out to `color` over `fadeLength` game seconds (or in, from it). After a
    // fade-out the mission controller's result step runs.
    void fadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);
    // Hook for what follows a result step (the game stops voices and mission music here).
    static inline EngineLocal<void (*)()> afterResult;

  private:
    Routine fade(Color color, float length, bool fadeIn);
};

}  // namespace salvo
