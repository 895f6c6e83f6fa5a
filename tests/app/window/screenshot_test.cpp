// Screenshots of the first mission as a person sees them, checked by regions: the sky and the
// ground where the camera must see them, the kill counter's words, the screens over the view.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/engine.hpp"
#include "engine/render/scene_environment.hpp"
#include "engine/ui/widgets.hpp"
#include "game/mission/game_manager.hpp"
#include "testing/temp_dir.hpp"
#include "window/png_file.hpp"
#include "window/ui_view.hpp"
#include "window_run.hpp"

namespace salvo::window {
namespace {

constexpr int kWidth = 640, kHeight = 360;

struct Rgb {
    float r = 0, g = 0, b = 0;
    float distance(Rgb o) const {
        return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
    }
    float luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

// A region in shares of the picture: left, top, right, bottom.
struct Region {
    float x0, y0, x1, y1;
};

Rgb pixel(const Picture& p, int x, int y) {
    const uint8_t* q =
        p.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f};
}

template <class Fn>
void forEachPixel(const Picture& p, Region r, Fn fn) {
    for (int y = static_cast<int>(r.y0 * p.height); y < static_cast<int>(r.y1 * p.height); ++y)
        for (int x = static_cast<int>(r.x0 * p.width); x < static_cast<int>(r.x1 * p.width); ++x)
            fn(pixel(p, x, y));
}

Rgb mean(const Picture& p, Region r) {
    Rgb sum;
    int n = 0;
    forEachPixel(p, r, [&](Rgb c) {
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
        ++n;
    });
    return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{};
}

// Share of the region's pixels farther than `d` from `c`.
float shareAway(const Picture& p, Region r, Rgb c, float d) {
    int n = 0, away = 0;
    forEachPixel(p, r, [&](Rgb x) {
        ++n;
        away += x.distance(c) > d ? 1 : 0;
    });
    return n ? static_cast<float>(away) / static_cast<float>(n) : 0.0f;
}

// What the test reads from the game on the frame of the picture.
struct Seen {
    Rgb sky;
    std::optional<Region> counter;  // the kill counter's rectangle
    std::optional<Region> kills;    // the result screen's kill figure
    std::optional<Region> coins;    // the menu's coin balance
    std::optional<Region> play;     // the menu's play button
    std::optional<Region> pause;    // the mission's pause button
};

std::optional<Region> regionOf(const UiView& v, const std::string& name,
                               UiItem::Kind kind = UiItem::Kind::Text) {
    for (const UiItem& i : v.items)
        if (i.object && i.object->name() == name && i.kind == kind)
            return Region{i.rect.x0 / v.width, i.rect.y0 / v.height, i.rect.x1 / v.width,
                          i.rect.y1 / v.height};
    return std::nullopt;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    salvo::testing::TempDir dir_;
    Seen seen_;

    // Called on every frame with what the window shows (a person's clicks go here).
    std::function<void(const UiView&)> person_;

    std::string intent_;  // the bot's, as the overlay showed it last
    bool overlay_ = false;
    // The window is resized to this once the mission has loaded; 0: never.
    int resizeWidth_ = 0, resizeHeight_ = 0;
    int width_ = kWidth, height_ = kHeight;  // the picture's size, as the window draws it

    Picture shoot(Until until, bool bot, long maxFrames, bool botWalksIn = true) {
        WindowOptions w;
        w.overlay = overlay_;
        w.width = kWidth;
        w.height = kHeight;
        w.until = until;
        w.frames = maxFrames;
        w.screenshot = (dir_ / "shot.png").string();
        w.onFrame = [this](Engine& e, long) {
            for (SceneEnvironment* s : e.findAll<SceneEnvironment>())
                seen_.sky = {s->sky.r, s->sky.g, s->sky.b};
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            if (resizeWidth_ > 0 && window && GameManager::instance) {
                SDL_SetWindowSize(window, resizeWidth_, resizeHeight_);
                resizeWidth_ = 0;
            }
            if (window) SDL_GL_GetDrawableSize(window, &width_, &height_);
            UiView v = viewUi(e, width_, height_);
            seen_.counter = regionOf(v, "EnemyCount");
            seen_.kills = regionOf(v, "Kills");
            seen_.coins = regionOf(v, "Coins");
            seen_.play = regionOf(v, "PlayButton", UiItem::Kind::Image);
            seen_.pause = regionOf(v, "PauseButton", UiItem::Kind::Image);
            if (person_) person_(v);
        };
        testing::WindowRun r = testing::runInWindow(w, (dir_ / "prefs.sqlite").string(), bot, botWalksIn);
        EXPECT_EQ(r.error, "");
        intent_ = r.intent;
        Picture p;
        std::string err;
        EXPECT_TRUE(readPng(w.screenshot, p, &err)) << err;
        EXPECT_EQ(p.width, width_);
        EXPECT_EQ(p.height, height_);
        return p;
    }
};

TEST_F(ScreenshotTest, FirstMissionAfterItsIntroShowsSkyGroundAndTheKillCounter) {
    Picture p = shoot(Until::Play, false, 60 * 60);
    if (HasFailure()) return;
    // Looking ahead from the start: the sky above the horizon, between the top-left controls and
    // the counter; the ground below it, left of the fire controls.
    Rgb sky = mean(p, {0.3f, 0.22f, 0.42f, 0.34f});
    EXPECT_LT(sky.distance(seen_.sky), 0.04f) << "sky " << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_LT(shareAway(p, {0.3f, 0.22f, 0.42f, 0.34f}, seen_.sky, 0.04f), 0.02f);
    Region groundRegion{0.3f, 0.85f, 0.55f, 0.97f};
    Rgb ground = mean(p, groundRegion);
    EXPECT_GT(ground.distance(seen_.sky), 0.06f)
        << "ground " << ground.r << " " << ground.g << " " << ground.b;
    EXPECT_LT(shareAway(p, groundRegion, ground, 0.06f), 0.05f) << "the ground is one surface";
    // The counter's words: light letters on the view.
    ASSERT_TRUE(seen_.counter.has_value());
    EXPECT_GT(shareAway(p, *seen_.counter, mean(p, *seen_.counter), 0.25f), 0.03f);
    EXPECT_GT(shareAway(p, *seen_.counter, seen_.sky, 0.25f), 0.03f) << "the counter region is empty";
    // The crosshair: a few light strokes in the middle, which leave the target in sight.
    Region middle{0.45f, 0.4f, 0.55f, 0.6f};
    float light = 1.0f - shareAway(p, middle, {1, 1, 1}, 0.15f);
    EXPECT_GT(light, 0.002f) << "no crosshair";
    EXPECT_LT(light, 0.1f) << "the crosshair covers the middle";
}

TEST_F(ScreenshotTest, AResizedWindowKeepsTheHudOnItsAnchorsAndTheViewFillsIt) {
    // Narrower and taller than the first size: from 16:9 to 4:3, once the mission has loaded.
    resizeWidth_ = 480;
    resizeHeight_ = 360;
    Picture p = shoot(Until::Play, false, 60 * 60);
    if (HasFailure()) return;
    ASSERT_EQ(p.width, 480) << "the window was not resized";
    ASSERT_EQ(p.height, 360);
    // The pause button in the top-right corner, drawn; the counter in the middle of the top.
    ASSERT_TRUE(seen_.pause.has_value());
    ASSERT_TRUE(seen_.counter.has_value());
    EXPECT_GT(seen_.pause->x1, 0.9f);
    EXPECT_LT(seen_.pause->x1, 1.0f);
    EXPECT_LT(seen_.pause->y0, 0.1f);
    EXPECT_GT(mean(p, *seen_.pause).distance(seen_.sky), 0.1f) << "the pause button is not drawn";
    EXPECT_NEAR((seen_.counter->x0 + seen_.counter->x1) * 0.5f, 0.5f, 0.01f);
    EXPECT_GT(shareAway(p, *seen_.counter, seen_.sky, 0.25f), 0.03f) << "the counter region is empty";
    // The view fills the new size: sky along the top between the controls, ground at the bottom left.
    EXPECT_LT(mean(p, {0.3f, 0.25f, 0.42f, 0.33f}).distance(seen_.sky), 0.04f);
    EXPECT_GT(mean(p, {0.05f, 0.9f, 0.3f, 0.98f}).distance(seen_.sky), 0.06f);
}

TEST_F(ScreenshotTest, PauseScreenCoversTheCentre) {
    Picture p = shoot(Until::Pause, false, 60 * 60);
    if (HasFailure()) return;
    Region centre{0.4f, 0.4f, 0.6f, 0.6f};
    Rgb c = mean(p, centre);
    EXPECT_LT(c.luminance(), 0.25f) << "the centre shows the view, not the panel";
    int dark = 0, all = 0;
    forEachPixel(p, centre, [&](Rgb x) {
        ++all;
        dark += x.luminance() < 0.25f ? 1 : 0;
    });
    EXPECT_GT(dark, all * 7 / 10) << "the panel leaves the centre uncovered";
    // The view still shows around the panel.
    EXPECT_LT(mean(p, {0.0f, 0.2f, 0.1f, 0.3f}).distance(seen_.sky), 0.04f);
}

TEST_F(ScreenshotTest, CompleteScreenAfterTheBotWinsTheMission) {
    Picture p = shoot(Until::Complete, true, 60 * 60 * 10);
    if (HasFailure()) return;
    // A dark backdrop over the whole view, the figures on it.
    EXPECT_LT(mean(p, {0.0f, 0.0f, 0.2f, 0.2f}).luminance(), 0.25f);
    EXPECT_LT(mean(p, {0.8f, 0.0f, 1.0f, 0.2f}).luminance(), 0.25f);
    ASSERT_TRUE(seen_.kills.has_value());
    // One or two digits in a wide row.
    EXPECT_GT(shareAway(p, *seen_.kills, mean(p, {0.0f, 0.0f, 0.1f, 0.1f}), 0.3f), 0.004f)
        << "the kill figure is not written";
}

TEST_F(ScreenshotTest, TheOverlayShowsWhatTheBotHasInMindWhileItPlays) {
    overlay_ = true;
    Picture p = shoot(Until::Play, true, 60 * 60);
    if (HasFailure()) return;
    bool known = false;
    for (const char* words : {"looking for enemies", "fighting ", "going for ", "searching where"})
        known |= intent_.starts_with(words);
    EXPECT_TRUE(known) << "intent '" << intent_ << "'";
    // The overlay's lines, light on its dark box in the top-left corner.
    int light = 0, all = 0;
    forEachPixel(p, {0.02f, 0.03f, 0.45f, 0.45f}, [&](Rgb x) {
        ++all;
        light += x.luminance() > 0.8f ? 1 : 0;
    });
    EXPECT_GT(light, all / 50) << "the overlay shows no text";
}

TEST_F(ScreenshotTest, MainMenuAfterAcceptingThePrivacyNoticeShowsItsButtonsAndCoins) {
    // A person clicks the splash's accept button, then waits for the menu.
    bool clicked = false;
    person_ = [&](const UiView& v) {
        if (clicked) return;
        for (const UiItem& i : v.items) {
            auto* accept = i.object ? i.object->getComponent<Button>() : nullptr;
            if (!accept || i.object->name() != "AcceptButton" || !accept->acceptsInput()) continue;
            // Once the notice has slid in whole.
            if (i.rect.x0 < 0 || i.rect.x1 > kWidth) return;
            SDL_Event ev{};
            ev.type = SDL_MOUSEBUTTONDOWN;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = static_cast<int>((i.rect.x0 + i.rect.x1) / 2);
            ev.button.y = static_cast<int>((i.rect.y0 + i.rect.y1) / 2);
            SDL_PushEvent(&ev);
            ev.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&ev);
            clicked = true;
            return;
        }
    };
    Picture p = shoot(Until::Menu, false, 60 * 60, false);
    if (HasFailure()) return;
    EXPECT_TRUE(clicked);
    ASSERT_TRUE(seen_.play.has_value());
    ASSERT_TRUE(seen_.coins.has_value());
    // The screen's background between the logo and the bottom bar.
    Rgb background = mean(p, {0.45f, 0.35f, 0.55f, 0.6f});
    EXPECT_LT(shareAway(p, {0.45f, 0.35f, 0.55f, 0.6f}, background, 0.02f), 0.01f);
    // The play button sits along the bottom, in the middle, not on the background.
    Region play = *seen_.play;
    EXPECT_GT(play.y0, 0.75f);
    EXPECT_LT(play.x0, 0.5f);
    EXPECT_GT(play.x1, 0.5f);
    EXPECT_GT(mean(p, play).distance(background), 0.2f) << "the play button is not drawn";
    // The coin balance, top right, written.
    Region coins = *seen_.coins;
    EXPECT_LT(coins.y1, 0.2f);
    EXPECT_GT(coins.x0, 0.5f);
    EXPECT_GT(shareAway(p, coins, background, 0.25f), 0.03f) << "the coins text is empty";
}

}  // namespace
}  // namespace salvo::window
