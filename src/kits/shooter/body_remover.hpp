#pragma once
// Removes a body some time after it is enabled. Disabling it stops the timer; the stay time is read
// when the timer starts.
#include "engine/component.hpp"

namespace salvo {

class BodyRemover : public Component {
  public:
    float bodyStayTime = 15.0f;
    void onEnable() override;
    void onDisable() override;

  private:
    Routine removeLater();
};

}  // namespace salvo
