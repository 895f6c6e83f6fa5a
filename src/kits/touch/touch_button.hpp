#pragma once
// An on-screen touch button. A press and a release raise its notifications; a button bound to a
// name holds that named button of the touch input while pressed. A disabled button, or one whose
// object is not active in the scene, ignores touches.
#include <string>

#include "engine/component.hpp"
#include "engine/notification.hpp"

namespace salvo {

class TouchButton : public Component {
  public:
    std::string buttonName;  // authored; empty: notifications only
    SceneEvent<> onPress;
    SceneEvent<> onRelease;

    // Returns false when the touch was ignored.
    bool press();
    bool release();
    bool isPressed() const { return pressed_; }

    void onDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace salvo
