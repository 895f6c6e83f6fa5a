#pragma once
// `salvo play`: boots the game on the stored progress and lets the bot play missions to the end,
// writing one line per mission, a summary, and (optionally) the run's JSON-lines event file.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs.hpp"
#include "engine/system/system_info.hpp"
#include "runner/exit_status.hpp"
#include "runner/input_tape.hpp"
#include "runner/skill.hpp"
#include "services/standin_config.hpp"

namespace salvo {
class Engine;
class Button;
class TouchButton;
class TouchInput;
}  // namespace salvo

namespace salvo::runner {

// What a host's person does, told to the run as the bot's play is: the recording (with a record
// path) gets it, and a press on a result screen ends the mission's attempt.
class PersonInput {
  public:
    virtual ~PersonInput() = default;
    // Inside the frame, once the host has fed the touch input.
    virtual void touchFed(const TouchInput& in) = 0;
    // Presses as a touch would; whether it clicked (took the touch).
    virtual bool press(Button& button) = 0;
    virtual bool touch(TouchButton& button, bool held) = 0;
    // A recording holds only what passes through here: a host must not change the game otherwise
    // (a slider dragged) while this is true.
    virtual bool recording() const = 0;
};

// Something that shows the run as it plays (a desktop window). The game does not depend on it.
class RunHost {
  public:
    virtual ~RunHost() = default;
    // The engine is up and the boot scene loaded; a host whose person plays takes the touch input
    // and tells `person` what the person does.
    virtual void attach(Engine&, PersonInput& /*person*/) {}
    // Before afterFrame, while the bot plays: what it has in mind, in words.
    virtual void botIntent(const std::string& /*intent*/) {}
    // After every frame; false stops the run as asked (the person closed the window).
    virtual bool afterFrame(Engine&) { return true; }
};

struct RunOptions {
    std::string storePath;  // empty: an in-memory store
    // When set, the run's store comes from here instead of `storePath` (tests wrap the file store
    // to check every save).
    std::function<std::unique_ptr<PrefBackend>()> makeStore;
    uint64_t seed = 1;
    int missions = 3;          // missions to play; 0 boots and stops
    bool campaign = false;     // play until every mission is completed
    std::optional<int> level;  // start mission, written to "CurrentLevel" first
    Skill skill = Skill::at(kDefaultSkillLevel);
    std::string eventsPath;  // JSON lines; empty: none
    float frameTime = 1.0f / 60.0f;
    bool realtime = false;
    // Soak: seeded random input mixed into the bot's play: frame times from 1/240 to 1/10 s, the
    // pause button and resume pressed at random moments of play, focus lost and the application
    // paused for a few frames.
    std::optional<uint64_t> chaosSeed;
    bool quiet = false;
    bool progressBar = false;  // a live bar on `err` (a terminal)
    // A mission that has not ended after this much game time stops the run as an error.
    double missionTimeLimit = 1200.0;
    // The campaign gives up after this many missions played.
    int campaignMissionLimit = 1000;
    SystemInfoConfig device;
    StandInConfig services;
    // When it holds a signal's number the run stops at the end of the current frame, as if its
    // missions were done (the command's SIGINT and SIGTERM handlers set it).
    const std::atomic<int>* stopRequest = nullptr;
    RunHost* host = nullptr;
    // false: a person plays through the host's input; the bot neither plays nor presses screens,
    // and the run ends only when the host stops it.
    bool botPlays = true;
    // With a person playing: the bot walks the start screens (splash, menu) into the mission,
    // where it hands the touch input to the host.
    bool botToMission = false;
    // Writes what the game receives to this file (see input_tape.hpp); empty: no recording. With a
    // person playing, the recording ends where the host stopped the run, and so does its replay.
    std::string recordPath;
    // Plays this recording instead of the bot, from its store snapshot: into a new store file at
    // storePath, or in memory when that is empty.
    const Tape* replay = nullptr;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

struct MissionResult {
    int mission = 0;
    std::string scene;
    std::string result;   // "passed", "failed", "skipped"
    std::string gunName;  // the gun carried into the mission, by name
    int kills = 0;
    int target = 0;  // kills the mission needs
    int headshots = 0;
    int soldiers = 0;  // scripted soldiers killed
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
    std::string error;     // why the run did not go as asked; empty when it did
    int status = kExitOk;  // the kind of `error`: kExitRunFailed, kExitRefused or kExitFile
    bool started = false;  // the game was played: there is a summary to print
    int stoppedBy = 0;     // the signal that stopped the run early, 0 for none
    bool saved = true;     // false: the preference store could not be written
    int exitCode() const;
};

// Checks what can be checked (content, files, the level asked for) before the game boots: a
// refused run boots nothing, creates no store and prints no summary, only the error.
RunSummary runPlay(const RunOptions& options);

// The options a recording keeps (everything that shapes the run but where its files go), as a
// JSON object, and back. Reading sets `error` and returns false on a malformed object.
std::string recordedOptions(const RunOptions& options);
bool applyRecordedOptions(const std::string& json, RunOptions& options, std::string& error);

// "1 mission", "2 missions".
std::string counted(long n, const char* noun);

}  // namespace salvo::runner
