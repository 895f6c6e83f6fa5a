// Keys and mouse buttons as the touch-control kit's named buttons and axes, read as the game reads
// them after a frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "kits/touch/touch_input.hpp"
#include "sdl_events.hpp"
#include "testing/engine_fixture.hpp"
#include "window/desktop_input.hpp"

namespace salvo::window {
namespace {

using testing::keyEvent;
using testing::mouseButtonEvent;

// Events go straight into a DesktopInput here, without a window or event queue: handle() notes
// each one, and during step() the source set in the constructor feeds what was noted into the
// TouchInput that the tests read. A check therefore tells something only after a step() that
// follows the handle(). Held keys stay held in desk across steps, so each case of a loop lets go
// of its own before the next begins.
class DesktopInputMapTest : public salvo::testing::EngineTest {
  protected:
    // The source reaches this through the captured fixture, so it may be called only while the
    // fixture lives.
    DesktopInput desk;
    TouchInput& in() { return TouchInput::of(engine()); }
    DesktopInputMapTest() {
        in().setSource([this](TouchInput& t) { desk.feed(t); });
    }
};

TEST_F(DesktopInputMapTest, EachKeyAndTheRightButtonHoldTheirNamedButtonUntilLetGo) {
    struct Case {
        SDL_Event down, up;
        const char* button;
    };
    const Case cases[] = {
        {keyEvent(SDL_SCANCODE_R, true), keyEvent(SDL_SCANCODE_R, false), "Reload"},
        {keyEvent(SDL_SCANCODE_G, true), keyEvent(SDL_SCANCODE_G, false), "Throw Grenade"},
        {keyEvent(SDL_SCANCODE_TAB, true), keyEvent(SDL_SCANCODE_TAB, false), "Select Next Weapon"},
        {mouseButtonEvent(SDL_BUTTON_RIGHT, true), mouseButtonEvent(SDL_BUTTON_RIGHT, false), "Zoom"},
    };
    for (const Case& c : cases) {
        desk.handle(c.down, true);
        engine().step();
        EXPECT_TRUE(in().buttonHeld(c.button)) << c.button;
        // A second frame with no new event: the button must read as held, not as a press lasting
        // one frame.
        engine().step();
        EXPECT_TRUE(in().buttonHeld(c.button)) << c.button << " held on";
        desk.handle(c.up, true);
        engine().step();
        EXPECT_FALSE(in().buttonHeld(c.button)) << c.button << " let go";
    }
    // The left button is the fire button's press on the HUD, not a named button.
    desk.handle(mouseButtonEvent(SDL_BUTTON_LEFT, true), true);
    engine().step();
    // The loop has let go of the right button, so only the left one could make this true.
    EXPECT_FALSE(in().buttonHeld("Zoom"));
}

TEST_F(DesktopInputMapTest, WasdAndTheArrowsAreTheMoveStickAndOppositeKeysCancel) {
    struct Case {
        SDL_Scancode key;
        float x, y;
    };
    const Case cases[] = {
        {SDL_SCANCODE_W, 0, 1},     {SDL_SCANCODE_UP, 0, 1},    {SDL_SCANCODE_S, 0, -1},
        {SDL_SCANCODE_DOWN, 0, -1}, {SDL_SCANCODE_D, 1, 0},     {SDL_SCANCODE_RIGHT, 1, 0},
        {SDL_SCANCODE_A, -1, 0},    {SDL_SCANCODE_LEFT, -1, 0},
    };
    for (const Case& c : cases) {
        desk.handle(keyEvent(c.key, true), true);
        engine().step();
        EXPECT_FLOAT_EQ(in().axisRaw("Joystick Move X"), c.x) << SDL_GetScancodeName(c.key);
        EXPECT_FLOAT_EQ(in().axisRaw("Joystick Move Y"), c.y) << SDL_GetScancodeName(c.key);
        // No step follows the release, so the next frame takes it in together with the next key's
        // press: from W to UP the stick must read 1, not 2 or 0.
        desk.handle(keyEvent(c.key, false), true);
    }
    desk.handle(keyEvent(SDL_SCANCODE_W, true), true);
    // S comes second, so letting the last key win would give -1; both held must give 1 - 1 = 0.
    desk.handle(keyEvent(SDL_SCANCODE_S, true), true);
    engine().step();
    EXPECT_FLOAT_EQ(in().axisRaw("Joystick Move Y"), 0.0f);
}

TEST_F(DesktopInputMapTest, MouseMotionLooksOnlyInPlayAndLosingTheFocusLetsGoOfEverything) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 10;
    move.motion.yrel = -5;  // the pointer went up
    desk.handle(move, false);
    engine().step();
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse X"), 0.0f) << "a screen's pointer motion is no look";
    // Motion from outside play must be dropped, not saved up: otherwise this step would read 20
    // pixels' worth instead of 10.
    desk.handle(move, true);
    engine().step();
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse X"), 10 * DesktopInput::kLookPerPixel);
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse Y"), 5 * DesktopInput::kLookPerPixel) << "up looks up";
    engine().step();
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse X"), 0.0f) << "the motion is used once";

    desk.handle(keyEvent(SDL_SCANCODE_W, true), true);
    desk.handle(mouseButtonEvent(SDL_BUTTON_RIGHT, true), true);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No up events are sent, so this event alone must clear both the stick and Zoom.
    desk.handle(focus, true);
    engine().step();
    EXPECT_FLOAT_EQ(in().axisRaw("Joystick Move Y"), 0.0f);
    EXPECT_FALSE(in().buttonHeld("Zoom"));
}

}  // namespace
}  // namespace salvo::window
