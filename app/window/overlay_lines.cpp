/*
 * Builds the overlay's text afresh on each call from the engine's state and the caller's
 * OverlayState; the enemy count is the size of the list the radar starts from, so both agree on
 * who is alive.
 */
#include "window/overlay_lines.hpp"

#include <cstdio>

#include "engine/engine.hpp"
#include "game/progress/stored_progress.hpp"
#include "window/radar_view.hpp"

namespace salvo::window {

namespace {

template <typename... Args>
std::string format(const char* f, Args... args) {
    char line[256];
    // Cuts the text at 255 characters, so a very long scene name only shortens its line.
    std::snprintf(line, sizeof line, f, args...);
    return line;
}

}  // namespace

int enemiesAlive(Engine& e) {
    return static_cast<int>(livingEnemies(e).size());
}

std::vector<std::string> overlayLines(Engine& e, const OverlayState& s) {
    std::vector<std::string> lines{
        format("frame %.1f ms", s.frameMs),
        format("scene %s (%d)", e.activeSceneName().c_str(), e.activeSceneIndex()),
        format("mission %d", progress::currentLevel(e.prefs())),
        format("time scale %.2f", static_cast<double>(e.time().timeScale)),
        format("enemies alive %d", enemiesAlive(e)),
        format("playing: %s", s.personPlays ? "you" : "the bot"),
    };
    // Joined without format, so a long intent is not cut.
    if (!s.intent.empty()) lines.push_back("the bot is " + s.intent);
    return lines;
}

}  // namespace salvo::window
