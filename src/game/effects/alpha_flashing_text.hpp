#pragma once
// Pulses the alpha of a list of texts between each entry's minimum and maximum, keeping the
// colours the texts had when the component was created.
#include <vector>

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {

struct TextAlpha {
    ObjectRef text;  // holds the text element
    float minAlpha = 0.1f;
    float maxAlpha = 0.9f;
    float timerAlpha = 1.0f;
};

class AlphaFlashingText : public Component {
  public:
    std::vector<TextAlpha> textList;
    std::vector<Color> currentColor;
    std::vector<Ref<Text>> thisText;
    std::vector<float> chAlpha;
    int textCount = 0;

    void wake() override;
    void lateFrameStep() override;

    // The alpha of one entry at `time` seconds. Ends given in the wrong order swing between the
    // same two values; a `timerAlpha` of 0 or below (or not a number) does not pulse and holds the
    // upper end.
    static float alphaAt(const TextAlpha& entry, double time);
    // Rises from 0 to `length` and falls back, period 2 × `length`; 0 for a length of 0 or less.
    static float pingPong(double t, float length);
};

}  // namespace salvo
