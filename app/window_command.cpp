// salvo window: the game in a desktop window, played with keyboard and mouse; with --bot, played
// by the bot while a person watches. --frames, --until and --screenshot take a picture and end.
#include <cstdio>
#include <limits>

#include "cli.hpp"
#include "engine/sqlite_prefs.hpp"

namespace salvo::cli {

namespace {

const char* kFooter =
    "WASD or the arrows move, the mouse looks, the left button fires, the right zooms; R reloads,\n"
    "G throws a grenade, Tab takes the next gun, Esc pauses and resumes; on a screen, a click\n"
    "presses the button under the pointer. F1 shows the overlay. Closing the window leaves the\n"
    "mission as a pause would and saves the progress.\n"
    "--record FILE writes the session as 'salvo play --record' does: 'salvo replay FILE' plays it\n"
    "again headless, to where the window was closed, with the same events. --replay FILE shows a\n"
    "recording in the window.\n"
    "With --screenshot the window stays hidden and the game steps as fast as it can.\n";

}  // namespace

// Options bind to members by reference, so parsing fills store_, options_, window_ and the rest,
// and run() reads them afterwards; this object has to outlive the parse.
WindowCommand::WindowCommand(CLI::App& parent) {
    app_ = parent.add_subcommand("window", "play the game in a desktop window, or watch the bot play");
    app_->footer(std::string(kFooter) + "\n" + runner::kExitStatusHelp);
    CLI::App& a = *app_;
    a.add_option("--store", store_, "the preference store file")->type_name("PATH")->check(needsValue());
    a.add_option("--seed", options_.seed, "seed of the game's random sources (default 1)")
        ->type_name("N")
        ->check(needsValue())
        ->check(unsignedNumber());
    a.add_option("--level", level_, "start at mission N (one already reached)")
        ->type_name("N")
        ->check(needsValue())
        ->check(wholeNumber(1, 45));
    auto* bot = a.add_flag("--bot", bot_, "the bot plays (as 'salvo play --window')");
    auto* record =
        a.add_option("--record", options_.recordPath,
                     "write what the game receives, for 'salvo replay FILE' (as 'salvo play --record')")
            ->type_name("FILE")
            ->check(needsValue());
    // Exclusions given by name are looked up when they are declared, so --store, --seed and
    // --level must be added above this one; moving one of them below would make the constructor
    // throw.
    a.add_option(
         "--replay", replay_,
         "watch a recording made by 'salvo play --record' or 'salvo window --record', played from its "
         "recorded store (in memory: the store here is not touched)")
        ->type_name("FILE")
        ->check(needsValue())
        ->excludes(record)
        ->excludes(bot)
        ->excludes("--store")
        ->excludes("--seed")
        ->excludes("--level");
    a.add_flag("--from-mission", fromMission_,
               "the bot walks the splash and the menu; you take over in the mission")
        ->excludes(bot)
        ->excludes("--replay");
    a.add_option("--size", size_, "the window's size in pixels (default 1280x720)")
        ->type_name("WxH")
        ->check(needsValue())
        ->check(CLI::Validator(
            [](std::string& v) {
                int x = 0, y = 0;
                char tail = 0;
                // The third conversion catches trailing text: "1280x720" yields 2 and passes the
                // count, "1280x720p" yields 3 and is refused. An empty string returned means the
                // value is accepted.
                if (std::sscanf(v.c_str(), "%dx%d%c", &x, &y, &tail) == 2 && x >= 64 && y >= 64 &&
                    x <= 8192 && y <= 8192)
                    return std::string();
                return "needs WIDTHxHEIGHT from 64x64 to 8192x8192, not '" + v + "'";
            },
            ""));
    a.add_option("--frames", window_.frames, "stop after N frames (with --until: wait at most N frames)")
        ->type_name("N")
        ->check(needsValue())
        ->check(wholeNumber(1, 100'000'000));
    a.add_option("--until", until_,
                 "stop once that screen has come: menu (the main menu), play (the mission after its intro), "
                 "complete, failed, "
                 "or pause (Esc is pressed once the mission plays)")
        ->type_name("SCREEN")
        ->check(needsValue())
        ->check(CLI::Validator(
            [](std::string& v) {
                window::Until u;
                // The parsed screen is dropped here; run() parses the same text again into its own
                // options.
                return window::parseUntil(v, u)
                           ? std::string()
                           : "needs menu, play, complete, failed or pause, not '" + v + "'";
            },
            ""));
    a.add_flag("--overlay", window_.overlay, "show the F1 overlay from the start");
    a.add_option("--screenshot", window_.screenshot, "write the last frame as a PNG")
        ->type_name("FILE")
        ->check(needsValue());
}

int WindowCommand::run() {
    runner::RunOptions o = options_;
    runner::Tape tape;
    if (!replay_.empty()) {
        // A recording brings its own settings, so what was parsed into options_ is cleared before
        // loadRecording() fills them in. The tape is a local that o.replay points to, which is why
        // the run has to end inside this function.
        o = runner::RunOptions{};
        int status = 0;
        if (!loadRecording(replay_, "window", tape, o, &status)) return status;
        o.replay = &tape;
    }
    // Counting the option separates a mission asked for from the member's initial value.
    if (app_->count("--level") > 0) o.level = level_;
    if (!o.replay) o.storePath = store_.empty() ? defaultStorePath() : store_;
    o.quiet = true;
    window::WindowOptions w = window_;
    if (!until_.empty()) {
        window::parseUntil(until_, w.until);                         // checked while parsing
        // 60 * 60 * 30 is 108,000 frames, thirty minutes at 60 a second; an explicit --frames
        // keeps its own bound.
        if (app_->count("--frames") == 0) w.frames = 60L * 60 * 30;  // half an hour of frames
    }
    // The validator has already held the text to two numbers in range; without --size the 1280x720
    // defaults stay.
    if (!size_.empty()) std::sscanf(size_.c_str(), "%dx%d", &w.width, &w.height);
    if (o.replay) {
        // Watched: the recording plays, nobody's input reaches the game.
        w.personPlays = false;
        // True here only says that no person plays; runInWindow() leaves o.botPlays as the
        // recording set it.
        return runInWindow(o, w, true);
    }
    o.botToMission = fromMission_;
    return runInWindow(o, w, bot_);
}

// Both option structs come by value and are completed here, so the caller's copies do not see the
// changes. Returns the status of the run, or kExitRunFailed when the window could not open.
int runInWindow(runner::RunOptions o, window::WindowOptions w, bool botPlays) {
    w.personPlays = !botPlays;
    bool replay = o.replay != nullptr;
    w.hidden = !w.screenshot.empty();
    // The host takes its own copy of w, so personPlays and hidden must be settled before this
    // line; later changes to w would not reach it.
    window::WindowHost host(w);
    if (!host.open()) {
        std::fprintf(stderr, "salvo: window: %s\n", host.error().c_str());
        return runner::kExitRunFailed;
    }
    // The host is lent to the run and stays on this stack frame until runPlay() has returned.
    o.host = &host;
    if (!replay) o.botPlays = botPlays;  // a replay plays as its recorded run did
    // A screenshot steps as fast as it can; a person plays, and watches the bot, at the game's pace.
    o.realtime = w.screenshot.empty();
    // No time limit ends a mission that a person plays.
    if (!botPlays) o.missionTimeLimit = std::numeric_limits<double>::infinity();
    // Waiting for a screen, the bot plays on until it comes.
    if (botPlays && !replay && !w.screenshot.empty()) o.missions = 1000;
    o.stopRequest = stopOnSignals();
    runner::RunSummary s = runner::runPlay(o);
    // A window error found after the run must not end in success: a failing run keeps its own
    // status, and a run that ended well is reported as kExitRunFailed.
    if (!host.error().empty()) {
        std::fprintf(stderr, "salvo: window: %s\n", host.error().c_str());
        return s.exitCode() != runner::kExitOk ? s.exitCode() : runner::kExitRunFailed;
    }
    if (!w.screenshot.empty() && s.exitCode() == runner::kExitOk)
        std::printf("salvo window: %s written\n", w.screenshot.c_str());
    return s.exitCode();
}

}  // namespace salvo::cli
