#pragma once
// What surrounds the scene's objects when it is drawn: the sky behind them and the fog between
// them and the camera. The sun is a directional Light of its own.
#include "engine/color.hpp"
#include "engine/component.hpp"

namespace salvo {

class SceneEnvironment : public Component {
  public:
    Color sky{0.5f, 0.6f, 0.7f};
    Color fog{0.7f, 0.7f, 0.7f};
    // Exponential fog: the share of an object's colour left at distance d is exp(-density * d).
    float fogDensity = 0.0f;
};

}  // namespace salvo
