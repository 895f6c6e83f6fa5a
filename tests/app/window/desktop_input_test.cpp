// A few seconds of keyboard and mouse through the window's event queue move and turn the player.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/mission/game_manager.hpp"
#include "sdl_events.hpp"
#include "testing/temp_dir.hpp"
#include "window_run.hpp"

namespace salvo::window {
namespace {

using testing::key;

TEST(DesktopInputTest, WalkingAndLookingMoveAndTurnThePlayer) {
    salvo::testing::TempDir dir;
    constexpr long kHold = 180;  // three seconds at 60 frames a second
    long startFrame = -1;
    Vec3 startPos, endPos, startForward, endForward;
    WindowOptions w = testing::smallWindow();
    w.onFrame = [&](Engine& e, long frame) {
        GameManager* gm = GameManager::instance.get();
        Camera* cam = Camera::main();
        if (!gm || !cam) return;
        if (startFrame < 0) {
            // Wait for play to begin after the intro.
            if ((gm->cutScene && gm->cutScene->activeInHierarchy()) || e.time().timeScale <= 0.0f ||
                e.time().timeSinceLevelLoad() < 1.5)
                return;
            startFrame = frame;
            startPos = cam->transform().position();
            startForward = cam->transform().forward();
            key(SDL_SCANCODE_W, true);
        }
        if (frame - startFrame < kHold) {
            if (frame - startFrame < 60) testing::push(testing::mouseMotionEvent(6));
        } else if (frame - startFrame == kHold) {
            key(SDL_SCANCODE_W, false);
            endPos = cam->transform().position();
            endForward = cam->transform().forward();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    testing::WindowRun r = testing::runInWindow(w, (dir / "prefs.sqlite").string(), false);
    EXPECT_EQ(r.error, "");
    ASSERT_GE(startFrame, 0) << "the mission never came to play";
    Vec3 moved = endPos - startPos;
    moved.y = 0;
    EXPECT_GT(moved.magnitude(), 2.0f) << "W held for three seconds did not walk";
    float turn = std::acos(std::clamp(dot(startForward, endForward), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    EXPECT_GT(turn, 10.0f) << "the mouse did not turn the view";
    // Turned right: the new forward lies to the right of the old one.
    EXPECT_GT(cross(startForward, endForward).y, 0.0f);
}

}  // namespace
}  // namespace salvo::window
