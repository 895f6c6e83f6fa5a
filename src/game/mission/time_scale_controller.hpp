#pragma once
// Switches the global time scale for scripted moments.
#include "engine/component.hpp"
#include "engine/engine.hpp"

namespace salvo {

class TimeScaleController : public Component {
  public:
    float slowTimeScale = 0.5f;
    TimeScaleController() {
        defineOperation("SlowDownTime", [this] { SlowDownTime(); });
        defineOperation("SpeedUpTime", [this] { SpeedUpTime(); });
    }
    void SlowDownTime() { engine().time().timeScale = slowTimeScale; }
    void SpeedUpTime() { engine().time().timeScale = 1.0f; }
};

}  // namespace salvo
