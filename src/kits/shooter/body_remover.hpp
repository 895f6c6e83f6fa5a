#pragma once
// Removes a body some time after it is enabled.
#include "engine/component.hpp"

namespace salvo {

class BodyRemover : public Component {
  public:
    float bodyStayTime = 15.0f;
    void onEnable() override;

  private:
    Routine removeLater();
};

}  // namespace salvo
