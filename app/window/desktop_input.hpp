#pragma once
// A keyboard and a mouse as the touch-control kit's named buttons and axes, so the game sees the
// same input a phone gives: WASD or the arrows are the move stick, mouse motion the look swipe,
// the right button "Zoom", R "Reload", G "Throw Grenade", Tab "Select Next Weapon".
#include <set>

union SDL_Event;

namespace salvo {
class TouchInput;
}

namespace salvo::window {

class DesktopInput {
  public:
    // Swipe units per pixel of mouse motion.
    static constexpr float kLookPerPixel = 0.08f;

    // Keys, the right button and (when `looking`) relative mouse motion.
    void handle(const SDL_Event& event, bool looking);
    // Once a frame, as the touch input's source: motion since the last feed becomes the swipe.
    void feed(TouchInput& in);
    // Lets go of everything (focus lost, a screen came up).
    void releaseAll();

  private:
    bool held(int scancode) const { return keys_.count(scancode) != 0; }
    std::set<int> keys_;
    bool zoom_ = false;
    float dx_ = 0, dy_ = 0;
};

}  // namespace salvo::window
