#pragma once
// Runs the game in a hidden window for a test, on a store of its own.
#include <cstdio>
#include <functional>
#include <string>

#include "runner/runner.hpp"
#include "window/window_host.hpp"

namespace salvo::window::testing {

// A small window for a minute of game at most.
inline WindowOptions smallWindow() {
    WindowOptions w;
    w.width = 320;
    w.height = 180;
    w.frames = 60 * 60;
    return w;
}

struct WindowRun {
    std::string error;  // the window's or the run's; empty when both went as asked
    long frames = 0;
    std::string intent;  // the bot's, as the overlay last showed it
};

// With a person playing, the bot walks the start screens into the mission unless `botWalksIn` is
// false. `more` sets further run options (a recording, an events file).
inline WindowRun runInWindow(WindowOptions w, const std::string& store, bool botPlays, bool botWalksIn = true,
                             const std::function<void(runner::RunOptions&)>& more = {}) {
    w.hidden = true;
    w.personPlays = !botPlays;
    WindowHost host(std::move(w));
    if (!host.open()) return {"no window: " + host.error(), 0};
    runner::RunOptions o;
    o.storePath = store;
    o.quiet = true;
    o.missions = 1;
    o.host = &host;
    o.botPlays = botPlays;
    o.botToMission = !botPlays && botWalksIn;
    if (more) more(o);
    std::FILE* sink = std::tmpfile();
    o.out = sink;
    runner::RunSummary s = runner::runPlay(o);
    if (sink) std::fclose(sink);
    WindowRun r;
    r.error = !host.error().empty() ? host.error() : s.error;
    r.frames = host.frames();
    r.intent = host.shownIntent();
    return r;
}

}  // namespace salvo::window::testing
