// A person's session in the window, recorded, replays headless with the same events; the window
// also shows a recording for watching.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/prefs.hpp"
#include "engine/sqlite_prefs.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/auto_fire.hpp"
#include "game/progress/pref_keys.hpp"
#include "runner/input_tape.hpp"
#include "sdl_events.hpp"
#include "testing/read_file.hpp"
#include "testing/temp_dir.hpp"
#include "window/ui_view.hpp"
#include "window_run.hpp"

namespace salvo::window {
namespace {

using testing::key;
using testing::mouseButtonEvent;
using testing::mouseMotionEvent;
using testing::push;

namespace fs = std::filesystem;

using salvo::testing::readFile;

void look(int dx) {
    push(mouseMotionEvent(dx));
}

void click(bool down, int x = 0, int y = 0) {
    push(mouseButtonEvent(SDL_BUTTON_LEFT, down, x, y));
}

// A click on the middle of a widget as the window shows it.
void clickOn(Engine& e, const std::string& name) {
    UiView v = viewUi(e, 320, 180);
    for (const UiItem& i : v.items)
        if (i.object && i.object->name() == name && i.catchesPointer) {
            int x = static_cast<int>((i.rect.x0 + i.rect.x1) / 2),
                y = static_cast<int>((i.rect.y0 + i.rect.y1) / 2);
            click(true, x, y);
            click(false, x, y);
            return;
        }
}

bool inPlay(Engine& e) {
    GameManager* gm = GameManager::instance.get();
    return gm && !(gm->cutScene && gm->cutScene->activeInHierarchy()) && e.time().timeScale > 0.0f &&
           e.time().timeSinceLevelLoad() > 1.5;
}

// A few seconds of a person's play: walking and turning, a click on the HUD's toggle that turns
// automatic fire off, a pause and its resume, firing; then the window is closed.
struct Session {
    long start = -1;
    void operator()(Engine& e, long frame) {
        if (start < 0) {
            if (!inPlay(e)) return;
            start = frame;
        }
        long t = frame - start;
        if (t == 0) key(SDL_SCANCODE_W, true);
        if (t < 90 && t % 3 == 0) look(5);
        if (t == 100) key(SDL_SCANCODE_W, false);
        if (t == 110) key(SDL_SCANCODE_ESCAPE, true);  // pause
        if (t == 111) key(SDL_SCANCODE_ESCAPE, false);
        if (t == 105 && AutoFire::instance && AutoFire::instance->isautoFire) clickOn(e, "AutoFireToggle");
        if (t == 150) key(SDL_SCANCODE_ESCAPE, true);  // resume
        if (t == 151) key(SDL_SCANCODE_ESCAPE, false);
        if (t == 160) key(SDL_SCANCODE_D, true);
        if (t == 170) click(true);
        if (t == 200) click(false);
        if (t == 210) key(SDL_SCANCODE_D, false);
        if (t == 230) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
    }
};

TEST(WindowRecordTest, APersonsSessionReplaysHeadlessWithTheSameEventsAndPlaysInTheWindow) {
    salvo::testing::TempDir dir;
    fs::path tapePath = dir / "session.tape", recorded = dir / "recorded.jsonl";
    WindowOptions w = testing::smallWindow();
    Session session;
    w.onFrame = [&session](Engine& e, long frame) { session(e, frame); };
    testing::WindowRun r =
        testing::runInWindow(w, (dir / "prefs.sqlite").string(), false, true, [&](runner::RunOptions& o) {
            o.recordPath = tapePath.string();
            o.eventsPath = recorded.string();
        });
    ASSERT_EQ(r.error, "");
    ASSERT_GE(session.start, 0) << "the mission never came to play";

    runner::TapeRead read = runner::readTape(readFile(tapePath));
    ASSERT_TRUE(read.tape) << read.error;
    const runner::Tape& tape = *read.tape;
    // The person's input is in it: the move stick, the look, the fire control and the pause.
    bool moved = false, looked = false, fired = false, paused = false, resumed = false, toggled = false;
    for (const runner::TapeFrame& f : tape.frames) {
        moved |= f.axes.count("Joystick Move Y") && f.axes.at("Joystick Move Y") > 0;
        looked |= f.axes.count("Mouse X") && f.axes.at("Mouse X") > 0;
        for (const runner::WidgetPress& p : f.presses) {
            fired |= p.kind == runner::WidgetPress::Kind::TouchPress && p.path.ends_with("FireButton");
            paused |= p.path.ends_with("/PauseButton");
            toggled |= p.path.ends_with("/AutoFireToggle");
            resumed |= p.path.ends_with("PauseScreen/ResumeButton");
        }
    }
    EXPECT_TRUE(moved && looked && fired && paused && resumed && toggled)
        << moved << looked << fired << paused << resumed << toggled;

    // Headless, without the bot or a window: the same events, byte for byte, and no error at the
    // recording's end, where the window was closed.
    runner::RunOptions o;
    std::string err;
    ASSERT_TRUE(runner::applyRecordedOptions(tape.header.options, o, err)) << err;
    o.replay = &tape;
    o.eventsPath = (dir / "replayed.jsonl").string();
    std::FILE* sink = std::tmpfile();
    o.out = o.err = sink;
    runner::RunSummary replayed = runner::runPlay(o);
    EXPECT_EQ(replayed.error, "");
    EXPECT_EQ(replayed.exitCode(), runner::kExitOk);
    EXPECT_EQ(replayed.frames, tape.endFrame);
    std::string events = readFile(recorded);
    EXPECT_NE(events.find("\"type\":\"scene\""), std::string::npos);
    EXPECT_EQ(readFile(dir / "replayed.jsonl"), events);

    // Watched in the window: the recording plays to its end there too.
    WindowOptions watch;
    watch.width = 320;
    watch.height = 180;
    watch.hidden = true;
    watch.personPlays = false;
    WindowHost host(watch);
    ASSERT_TRUE(host.open()) << host.error();
    runner::RunOptions v;
    ASSERT_TRUE(runner::applyRecordedOptions(tape.header.options, v, err)) << err;
    v.replay = &tape;
    v.host = &host;
    v.eventsPath = (dir / "watched.jsonl").string();
    v.out = v.err = sink;
    runner::RunSummary watched = runner::runPlay(v);
    EXPECT_EQ(watched.error, "");
    EXPECT_EQ(host.error(), "");
    EXPECT_GT(host.frames(), tape.endFrame / 2) << "the window showed the replay's frames";
    EXPECT_EQ(readFile(dir / "watched.jsonl"), events);
    if (sink) std::fclose(sink);
}

// Closing the window while a mission plays leaves it as the pause button would, and what the
// person set before (sound off on the pause screen) is in the store afterwards.
TEST(WindowRecordTest, ClosingTheWindowInPlayPausesTheMissionAndSavesTheStore) {
    salvo::testing::TempDir dir;
    fs::path store = dir / "prefs.sqlite", tapePath = dir / "session.tape";
    WindowOptions w = testing::smallWindow();
    long start = -1, closedAt = -1;
    bool soundOff = false;
    w.onFrame = [&](Engine& e, long frame) {
        if (start < 0) {
            if (!inPlay(e)) return;
            start = frame;
        }
        long t = frame - start;
        if (t == 0) key(SDL_SCANCODE_ESCAPE, true);  // pause
        if (t == 1) key(SDL_SCANCODE_ESCAPE, false);
        if (t == 30) clickOn(e, "SoundButton");
        if (t == 40) soundOff = e.prefs().getInt(pref_keys::Sound) == 0;
        if (t == 50) key(SDL_SCANCODE_ESCAPE, true);  // resume
        if (t == 51) key(SDL_SCANCODE_ESCAPE, false);
        // Soon after the resume, while the intro's overlay still fades: the mission runs all the same.
        if (t == 61) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
            closedAt = frame;
        }
    };
    testing::WindowRun r = testing::runInWindow(
        w, store.string(), false, true, [&](runner::RunOptions& o) { o.recordPath = tapePath.string(); });
    ASSERT_EQ(r.error, "");
    ASSERT_GE(closedAt, 0) << "the mission never came to play";
    EXPECT_TRUE(soundOff) << "the click on the pause screen's sound button did not turn the sound off";
    EXPECT_EQ(r.frames, closedAt) << "the window went on after it was closed";

    // The last frame holds what closing pressed: the mission's pause button.
    runner::TapeRead read = runner::readTape(readFile(tapePath));
    ASSERT_TRUE(read.tape) << read.error;
    bool pausedAtClose = false;
    for (const runner::WidgetPress& p : read.tape->frames.back().presses)
        pausedAtClose |= p.path.ends_with("/PauseButton");
    EXPECT_TRUE(pausedAtClose);

    PrefStore saved(std::make_unique<SqlitePrefBackend>(store.string()));
    EXPECT_EQ(saved.getInt(pref_keys::Sound, 1), 0);
    EXPECT_EQ(saved.getInt(pref_keys::CurrentLevel), 1);
}

}  // namespace
}  // namespace salvo::window
