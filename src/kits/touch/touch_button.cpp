#include "kits/touch/touch_button.hpp"

#include "engine/engine.hpp"
#include "kits/touch/touch_input.hpp"

namespace salvo {

bool TouchButton::press() {
    if (!isActiveAndEnabled() || pressed_) return false;
    pressed_ = true;
    if (!buttonName.empty()) TouchInput::of(engine()).addHolder(buttonName);
    onPress.invoke();
    return true;
}

bool TouchButton::release() {
    if (!pressed_) return false;
    pressed_ = false;
    if (!buttonName.empty()) TouchInput::of(engine()).removeHolder(buttonName);
    onRelease.invoke();
    return true;
}

void TouchButton::onDisable() {
    // A finger on a button that goes away lifts: nothing stays held.
    release();
}

}  // namespace salvo
