/*
 * Folds window events into held keys, a zoom flag and summed mouse motion, which a once-a-frame
 * call turns into the touch input's axes and buttons. Events may come in any number between two
 * frames; motion adds up until it is fed, then starts again from zero.
 */
#include "window/desktop_input.hpp"

#include <SDL2/SDL.h>

#include "kits/touch/touch_input.hpp"

namespace salvo::window {

void DesktopInput::handle(const SDL_Event& ev, bool looking) {
    switch (ev.type) {
        case SDL_KEYDOWN:
            keys_.insert(ev.key.keysym.scancode);
            break;
        case SDL_KEYUP:
            keys_.erase(ev.key.keysym.scancode);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_RIGHT) zoom_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_RIGHT) zoom_ = false;
            break;
        case SDL_MOUSEMOTION:
            if (looking) {
                dx_ += static_cast<float>(ev.motion.xrel);
                dy_ += static_cast<float>(ev.motion.yrel);
            }
            break;
        case SDL_WINDOWEVENT:
            // The key-up may go to another window, which would leave the key held here.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
        default:
            break;
    }
}

void DesktopInput::feed(TouchInput& in) {
    // Opposite keys cancel (D with A gives 0), and two keys for one direction still give 1.
    auto axis = [&](int plusA, int plusB, int minusA, int minusB) {
        return static_cast<float>((held(plusA) || held(plusB) ? 1 : 0) -
                                  (held(minusA) || held(minusB) ? 1 : 0));
    };
    in.setAxis("Joystick Move X",
               axis(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT, SDL_SCANCODE_A, SDL_SCANCODE_LEFT));
    in.setAxis("Joystick Move Y", axis(SDL_SCANCODE_W, SDL_SCANCODE_UP, SDL_SCANCODE_S, SDL_SCANCODE_DOWN));
    // A swipe up looks up; the mouse's y grows downwards.
    in.setAxis("Mouse X", dx_ * kLookPerPixel);
    in.setAxis("Mouse Y", -dy_ * kLookPerPixel);
    // Each motion counts once: 10 pixels right make one 0.8 swipe, then 0.
    dx_ = dy_ = 0;
    in.setButton("Zoom", zoom_);
    in.setButton("Reload", held(SDL_SCANCODE_R));
    in.setButton("Throw Grenade", held(SDL_SCANCODE_G));
    in.setButton("Select Next Weapon", held(SDL_SCANCODE_TAB));
}

void DesktopInput::releaseAll() {
    keys_.clear();
    zoom_ = false;
    dx_ = dy_ = 0;
}

}  // namespace salvo::window
