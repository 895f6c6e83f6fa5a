#pragma once
// The keyboard and mouse events the window tests hand to the window, as SDL would deliver them.
#include <SDL2/SDL.h>

namespace salvo::window::testing {

inline SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.keysym.scancode = code;
    ev.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return ev;
}

inline SDL_Event mouseButtonEvent(Uint8 button, bool down, int x = 0, int y = 0) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
    return ev;
}

inline SDL_Event mouseMotionEvent(int dx) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.xrel = dx;
    return ev;
}

inline void push(SDL_Event ev) {
    SDL_PushEvent(&ev);
}

inline void key(SDL_Scancode code, bool down) {
    push(keyEvent(code, down));
}

}  // namespace salvo::window::testing
