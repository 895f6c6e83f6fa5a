#pragma once
// `salvo play`: boots the game on the stored progress and lets the bot play missions to the end,
// writing one line per mission, a summary, and (optionally) the run's JSON-lines event file.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/system_info.hpp"
#include "runner/skill.hpp"
#include "services/standin_config.hpp"

namespace salvo::runner {

struct RunOptions {
    std::string storePath;  // empty: an in-memory store
    uint64_t seed = 1;
    int missions = 3;          // missions to play; 0 boots and stops
    bool campaign = false;     // play until every mission is completed
    std::optional<int> level;  // start mission, written to "CurrentLevel" first
    Skill skill = Skill::at(kDefaultSkillLevel);
    std::string eventsPath;  // JSON lines; empty: none
    float frameTime = 1.0f / 60.0f;
    bool realtime = false;
    bool quiet = false;
    bool progressBar = false;  // a live bar on `err` (a terminal)
    // A mission that has not ended after this much game time stops the run as an error.
    double missionTimeLimit = 1200.0;
    // The campaign gives up after this many missions played.
    int campaignMissionLimit = 1000;
    SystemInfoConfig device;
    StandInConfig services;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

struct MissionResult {
    int mission = 0;
    std::string scene;
    std::string result;  // "passed", "failed", "skipped"
    int kills = 0;
    int headshots = 0;
    int coins = 0;
    int gun = -1;  // item index of the gun it was played with
    int health = 0;
    double time = 0;  // game seconds of the mission
    long frames = 0;
};

struct RunSummary {
    std::vector<MissionResult> missions;
    int completed = 0, failed = 0, skipped = 0;
    int coins = 0;  // earned in this run
    int headshots = 0;
    double gameTime = 0;
    long frames = 0;
    double wallSeconds = 0;
    int totalCoins = 0;    // "TotalCoins" at the end
    int passedLevels = 0;  // "PassedLevels" at the end
    int currentLevel = 0;
    std::string error;  // empty when the run went as asked
    int exitCode() const { return error.empty() ? 0 : 1; }
};

RunSummary runPlay(const RunOptions& options);

}  // namespace salvo::runner
