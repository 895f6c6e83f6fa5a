#pragma once
// The loading screen's bar: fills from its authored value to full in 3 s.
#include "engine/component.hpp"

namespace salvo {

class Slider;

class LoadingGamePlay : public Component {
  public:
    static constexpr float kFillSeconds = 3.0f;
    Ref<Slider> loadingSlider;
    void start() override;
};

}  // namespace salvo
