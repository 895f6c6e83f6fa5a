#pragma once
// A mission played by the bot, set up as `salvo play` does it, for the frame benchmarks.
#include <memory>

#include "engine/engine.hpp"
#include "runner/play_bot.hpp"

namespace salvo::bench {

struct Fight {
    // Boots, and loads `mission` with the bot attached (or no bot: the player stands still).
    explicit Fight(int mission, bool withBot = true);
    ~Fight();
    void frame() {
        engine->step();
        if (bot) bot->think();
    }
    void play(double seconds) {
        double end = engine->time().time() + seconds;
        while (engine->time().time() < end) frame();
    }
    // Plays `seconds`, then on until the mission has been on for `intoAttempt` seconds of an
    // attempt that is not over: the frames after are a fight, not an end screen or a load.
    void playIntoFight(double seconds, double intoAttempt);
    bool inFight() const;  // the mission is on: loaded, not completed or failed
    int liveEnemies() const;
    int corpses() const;  // dead enemies still in the scene
    bool playerAlive() const;

    std::unique_ptr<Engine> engine;
    std::unique_ptr<runner::PlayBot> bot;
};

// Spawns `count` enemies of the mission's first kind round the player, fighting at once.
void spawnEnemies(Fight& f, int count);

}  // namespace salvo::bench
