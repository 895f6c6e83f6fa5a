#include "runner/runner.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "content/content.hpp"
#include "engine/content_path.hpp"
#include "engine/engine.hpp"
#include "engine/sqlite_prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/mission/game_manager.hpp"
#include "game/mission/level.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/service_hub.hpp"
#include "json/reader.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/touch/touch_button.hpp"
#include "runner/input_seam.hpp"
#include "runner/play_bot.hpp"
#include "scenes/mission_scene.hpp"
#include "scenes/start_scenes.hpp"
#include "services/local_analytics.hpp"

namespace salvo::runner {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // for writing: fields in the order given
using Clock = std::chrono::steady_clock;

// The splash brings the services up and runs the store's first-run step; the analytics dependency
// check answers within this much game time, before the splash shows anything.
constexpr double kBootSeconds = 0.5;
// The splash waits for the player's consent and the menu for its presses; the bot gives both, so
// staying longer in either is a fault of the run.
constexpr double kStartScenesTimeLimit = 60.0;
// Skill gained per failed try of the same mission.
constexpr float kPracticeStep = 0.05f;

// Rounds to three decimals, halves away from zero: 12.34567 becomes 12345.67, then 12346, then
// 12.346.
double rounded(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Reads the number a label shows. An empty reference, text that does not begin with a number and a
// number too large for an int all give 0; trailing text is ignored, so "12 x" gives 12.
int textInt(const Ref<Text>& t) {
    const Text* text = t.get();
    if (!text) return 0;
    try {
        return std::stoi(text->text);
    } catch (...) {
        return 0;
    }
}

// An empty reference counts as not shown, so callers can pass a screen that the manager does not
// have.
bool shown(const ObjectRef& o) {
    const SceneObject* s = o.get();
    return s && s->activeInHierarchy();
}

// True when both paths name one file: by identity when both exist, else by their absolute,
// normalised form (a file that is still to be created under either name).
bool sameFile(const std::string& a, const std::string& b) {
    // Errors are collected here instead of thrown; a path that cannot be resolved makes the two
    // count as different files.
    std::error_code ec;
    // Identity also catches links, where two quite different names lead to the same file.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// Used only for the closing message; the exit code carries the number itself.
const char* signalName(int sig) {
    if (sig == SIGINT) return "SIGINT";
    if (sig == SIGTERM) return "SIGTERM";
    return "a signal";
}

class Run {
  public:
    // Keeps a reference, not a copy: the options must outlive the run.
    explicit Run(const RunOptions& o) : o_(o) {}
    RunSummary go();

    ~Run() {
        // Matters for runs refused before the boot, which never get to summarise. The other places
        // that close the file also clear the pointer, so it is not closed twice.
        if (events_) std::fclose(events_);
    }

  private:
    void line(const Json& j);
    void eventsFailed(int error);
    void closeEvents();
    // The first error wins, with its status, because later ones are often its consequences. An
    // empty error text means that no error happened, so a message must never be empty.
    void fail(int status, std::string message) {
        if (!sum_.error.empty()) return;
        sum_.error = std::move(message);
        sum_.status = status;
    }
    // The jobs of a run, in order: check everything that can be refused before the game boots
    // (false when the run is refused), boot the game on its store, pick the first mission, play
    // frames until the target or a stop, and sum up.
    bool checkBeforeBoot();
    void bootEngine();
    bool chooseFirstMission();
    void playUntilDone();
    bool playFrame();
    // Why the run must stop now (a mission that never ends, start scenes held too long, the game
    // off its missions, a campaign that takes too long), or empty.
    std::string stopReason();
    void summarise();
    // The input seam around each step: the recorder or the player, and the bot's turn.
    void beforeStep();
    ResultPress afterStep();
    // The store a replay starts from: the recorded snapshot, in memory or in a new file.
    bool openReplayStore();
    // The flag holds 0 or the number of the signal that asked for the stop. It is looked at
    // between frames, so a frame that has begun is finished.
    bool stopRequested() const { return o_.stopRequest && o_.stopRequest->load() != 0; }
    // Counted from the start of the run, not of the engine; it needs the engine, so it may be
    // called only after the boot has made it.
    double gameTime() const { return rounded(engine_->time().time() - startTime_); }
    long frame() const { return engine_->time().frameCount() - startFrame_; }
    void onSceneLoading(int index, const std::string& name);
    void onSceneLoaded(int index, const std::string& name);
    void watchMission();
    void finish(std::string result);
    void printMission(const MissionResult& r);
    void progress(bool force);
    void clearProgress();
    bool targetReached() const;
    void chaosStep();

    const RunOptions& o_;
    RunSummary sum_;
    std::shared_ptr<const content::ContentSet> content_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PlayBot> bot_;  // absent in a replay or with a person playing
    bool hostStopped_ = false;      // the host ended the run (its window closed)
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputPlayer> player_;
    // The host's person, passed through the recorder like the bot's play.
    struct Person : PersonInput {
        Run& run;
        ResultPress pending = ResultPress::None;  // a result press since the last frame's end
        explicit Person(Run& r) : run(r) {}
        void touchFed(const TouchInput& in) override {
            if (run.recorder_) run.recorder_->touchFed(in);
        }
        bool press(Button& button) override {
            ResultPress meant = resultPressOf(button);
            if (!button.press()) return false;
            if (run.recorder_) run.recorder_->pressed(button);
            if (meant != ResultPress::None) pending = meant;
            return true;
        }
        bool touch(TouchButton& button, bool held) override {
            if (!(held ? button.press() : button.release())) return false;
            if (run.recorder_) run.recorder_->touched(button, held);
            return true;
        }
        bool recording() const override { return run.recorder_ != nullptr; }
    };
    Person person_{*this};
    float health_ = 0;                    // the player's hit points as last seen in the mission
    bool inBoot_ = true;                  // the bot does not think during the boot frames
    std::unique_ptr<PrefBackend> store_;  // opened before the boot; the engine takes it
    std::FILE* events_ = nullptr;
    double startTime_ = 0;
    long startFrame_ = 0;
    Clock::time_point wallStart_;
    Clock::time_point lastBar_;
    bool barShown_ = false;

    // The mission being played.
    bool inMission_ = false;
    bool ended_ = false;      // its result screen has been seen
    int soldiersKilled_ = 0;  // scripted soldiers killed in the current mission
    MissionResult current_;
    double missionStart_ = 0;
    long missionStartFrame_ = 0;
    bool skipPressed_ = false;
    // Real time at which the game was first seen outside a mission and the start scenes; -1 while
    // that is not being timed.
    double offMissionSince_ = -1;
    // Failures in a row; a pass or a skip sets it back to 0.
    int failStreak_ = 0;

    // Soak input.
    std::mt19937_64 chaos_;
    int pausedFrames_ = 0;  // frames left on the pause screen pressed by chaos
    int unfocusedFrames_ = 0;
    int suspendedFrames_ = 0;
};

// One frame of soak play: random frame time, and random pauses, losses of focus and suspensions
// that may overlap. All draws come from one generator, and some are made only when an earlier
// condition holds, so adding or reordering a draw changes everything that follows for a given
// seed.
void Run::chaosStep() {
    Engine& e = *engine_;
    // From about 4.2 ms to 100 ms a frame, so the game sees both very smooth and very rough
    // running.
    std::uniform_real_distribution<float> frameTime(1.0f / 240.0f, 1.0f / 10.0f);
    std::uniform_int_distribution<int> frames(1, 90);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(chaos_) < p; };
    GameManager* gm = GameManager::instance.get();
    // The countdown runs before the step. A pause drawn as 1 frame is pressed now, stepped through
    // once, and ended at the start of the next call. If the manager has gone meanwhile the count
    // still reaches 0, but nothing is pressed.
    if (pausedFrames_ > 0 && --pausedFrames_ == 0 && gm) gm->OnPressPauseNext();
    // The pause button is there only in play: not in the intro, the kill shot or a result screen.
    bool inPlay = gm && shown(gm->gamePlayPanel) && !gm->inCutScene && !gm->completed && !gm->failed &&
                  e.time().timeScale == 1.0f;
    // A chance of 0.002 means once in 500 eligible frames on average. The test for a running pause
    // comes first, so a new one cannot restart the count.
    if (pausedFrames_ == 0 && inPlay && chance(0.002)) {
        gm->OnPressPauseButton();
        pausedFrames_ = frames(chaos_);
    }
    if (unfocusedFrames_ > 0 && --unfocusedFrames_ == 0) e.sendApplicationFocus(true);
    // Unlike the pause button this needs no mission, so focus can be lost in any scene once the
    // boot is over.
    if (unfocusedFrames_ == 0 && chance(0.002)) {
        e.sendApplicationFocus(false);
        unfocusedFrames_ = frames(chaos_);
    }
    if (suspendedFrames_ > 0 && --suspendedFrames_ == 0) e.sendApplicationPause(false);
    // Half as frequent as the other two, about once in 1000 frames.
    if (suspendedFrames_ == 0 && chance(0.001)) {
        e.sendApplicationPause(true);
        suspendedFrames_ = frames(chaos_);
    }
    e.step(frameTime(chaos_));
}

// Writes one compact JSON object per line, with its keys in the order given. Without an events
// file it does nothing, so callers need not check.
void Run::line(const Json& j) {
    if (!events_) return;
    // Bytes that are not valid UTF-8 are replaced; with the default handler a strange name would
    // throw out of an engine callback.
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    if (std::fwrite(text.data(), 1, text.size(), events_) != text.size()) eventsFailed(errno);
}

// Takes the error number as an argument because closing the file may change errno. Dropping the
// file afterwards turns later calls of line into no-ops, so a full disk is reported once. The file
// must be open when this is called.
void Run::eventsFailed(int error) {
    fail(kExitFile, "cannot write the events file '" + o_.eventsPath + "': " + std::strerror(error));
    std::fclose(events_);
    events_ = nullptr;
}

// Buffered text may fail to reach the disk only at the flush or the close, so both are checked
// before the run can count as written.
void Run::closeEvents() {
    if (!events_) return;
    // Cleared so that 0 later means that the flush left no reason, and the one from the close is
    // taken instead.
    errno = 0;
    bool ok = std::fflush(events_) == 0;
    int error = errno;
    // The close stands on the left of the && so that it runs even after a failed flush.
    ok = std::fclose(events_) == 0 && ok;
    if (!ok && error == 0) error = errno;
    events_ = nullptr;
    if (!ok) fail(kExitFile, "cannot write the events file '" + o_.eventsPath + "': " + std::strerror(error));
}

// The scene's line comes before anything its objects log while they wake.
void Run::onSceneLoading(int index, const std::string& name) {
    // A failed mission left through a watched video counts as skipped.
    if (inMission_ && ended_ && skipPressed_) finish("skipped");
    // From here until the new scene is accepted, deaths and screens count for no mission. A
    // mission left before its result screen gets no result at all.
    inMission_ = false;
    line(Json{{"type", "scene"}, {"index", index}, {"name", name}, {"time", gameTime()}, {"frame", frame()}});
}

void Run::onSceneLoaded(int index, const std::string& name) {
    if (bot_ && !o_.botPlays && isEnvironmentScene(index)) {
        // The person takes over: the host's input replaces the bot's before the bot goes.
        if (o_.host) o_.host->attach(*engine_, person_);
        bot_.reset();
    }
    if (bot_) bot_->sceneLoaded();
    health_ = PlayerController::kDefaultMaximumHitPoints;
    if (!isEnvironmentScene(index)) return;
    if (std::string fault = missionSceneFault(*engine_); !fault.empty()) {
        fail(kExitRunFailed, fault);  // a mission nobody can finish: stop the run as failed
        return;
    }
    inMission_ = true;
    ended_ = false;
    skipPressed_ = false;
    current_ = MissionResult{};
    current_.mission = progress::currentLevel(engine_->prefs());
    soldiersKilled_ = 0;
    current_.scene = name;
    missionStart_ = engine_->time().time();
    missionStartFrame_ = engine_->time().frameCount();
}

// Follows the running mission and takes its figures once, on the first frame a result screen is
// shown. The outcome goes into the summary only later, in finish, when that screen is answered.
void Run::watchMission() {
    if (!inMission_ || ended_) return;
    // The gun in hand, until the player's rig goes with the failed screen.
    if (WeaponInventory* w = engine_->findFirst<WeaponInventory>()) current_.gun = w->currentWeapon;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // The name is taken once, from the first gun in hand, while the gun number above is renewed
    // every frame and ends as the last one held.
    if (current_.gunName.empty())
        if (WeaponInventory* inv = gm->playerWaeapons.get(); inv && inv->started())
            if (WeaponBehaviour* w = inv->current()) current_.gunName = w->object().name();
    if (const PlayerController* pc = engine_->findFirst<PlayerController>()) health_ = pc->hitPoints;
    // The completed screen is looked at first, so it decides if both should be shown.
    bool passed = shown(gm->levelComplete);
    if (!passed && !shown(gm->levelFailed)) return;
    ended_ = true;
    current_.result = passed ? "passed" : "failed";
    current_.target = gm->tempTotalEnemies;
    // The counts are read off the screen's labels, so the result reports what the player is shown;
    // a label without a number counts as 0.
    current_.kills = textInt(passed ? gm->completeTotalKill : gm->failTotalKill);
    current_.headshots = textInt(passed ? gm->completeHeadShots : gm->failHeadShots);
    current_.coins = textInt(passed ? gm->completeTotalCoins : gm->failTotalCoins);
    current_.soldiers = soldiersKilled_;
    // Hit points below zero are raised to 0, then rounded: 62.5 gives 63.
    current_.health = static_cast<int>(std::lround(std::max(0.0f, health_)));
    // The player may vanish before its last hit is seen, and the remembered value would then still
    // be above zero.
    if (!passed) current_.health = 0;
    // Ends when the screen appears, so the time spent reading and pressing it is not included.
    current_.time = rounded(engine_->time().time() - missionStart_);
    current_.frames = engine_->time().frameCount() - missionStartFrame_;
}

// Books the mission under the given outcome, which replaces the one read from the screen: a failed
// mission may end as skipped.
void Run::finish(std::string result) {
    current_.result = std::move(result);
    MissionResult& r = sum_.missions.emplace_back(current_);
    // Replaying a mission it failed, it knows the mission a little better each time.
    failStreak_ = r.result == "failed" ? failStreak_ + 1 : 0;
    // Computed from the level in the options, not from the present skill, so steps do not pile up:
    // from 0.50, two failures in a row give 0.60, and a pass goes back to 0.50.
    if (bot_) bot_->setSkill(Skill::at(o_.skill.level + kPracticeStep * static_cast<float>(failStreak_)));
    if (r.result == "passed")
        ++sum_.completed;
    else if (r.result == "skipped")
        ++sum_.skipped;
    else
        ++sum_.failed;
    // Coins and headshots of failed and skipped tries count as well.
    sum_.coins += r.coins;
    sum_.headshots += r.headshots;
    line(Json{{"type", "result"},
              {"mission", r.mission},
              {"scene", r.scene},
              {"result", r.result},
              {"kills", r.kills},
              {"target", r.target},
              {"headshots", r.headshots},
              {"soldiers", r.soldiers},
              {"coins", r.coins},
              {"gun", r.gun},
              {"health", r.health},
              {"time", r.time},
              {"frames", r.frames},
              {"gunName", r.gunName}});
    // Each finished mission reaches the file whole, whatever ends the process later.
    if (events_ && std::fflush(events_) != 0) eventsFailed(errno);
    printMission(r);
    // Keeps the remaining frames of the answered screen from being watched again, and the next
    // scene change from booking a second result.
    inMission_ = false;
}

// The bar goes first, since both streams usually share one terminal and the text would otherwise
// land on the bar's line.
void Run::printMission(const MissionResult& r) {
    if (o_.quiet) return;
    clearProgress();
    std::fprintf(
        o_.out,
        "mission %2d  %-6s  %-7s  kills %2d of %2d  headshots %3d  coins %5d  health %3d  %7.1f s  %6ld "
        "frames\n",
        r.mission, r.scene.c_str(), r.result.c_str(), r.kills, r.target, r.headshots, r.coins, r.health,
        r.time, r.frames);
    // Flushed so that this line appears before the next bar, which is written to the other stream.
    std::fflush(o_.out);
}

void Run::clearProgress() {
    if (!barShown_) return;
    // Returns to the start of the line and erases to its end. This runs only when a bar is up, so
    // an error stream without bars gets no control codes.
    std::fputs("\r\033[K", o_.err);
    barShown_ = false;
}

// Redraws at most five times a second, unless forced by a press on a result screen.
void Run::progress(bool force) {
    if (!o_.progressBar || o_.quiet) return;
    auto now = Clock::now();
    if (!force && now - lastBar_ < std::chrono::milliseconds(200)) return;
    lastBar_ = now;
    int done, of;
    if (o_.campaign) {
        // The stored value is the highest mission reached, which is one more than the number
        // completed: with 4 reached, 3 are done.
        done = progress::passedLevels(engine_->prefs()) - 1;
        of = kMissionCount;
    } else {
        done = static_cast<int>(sum_.missions.size());
        of = o_.missions;
    }
    constexpr int kWidth = 30;
    // With 2 of 5 done, 2 * 30 / 5 gives 12 marks and 18 dashes. A target of 0 gives a full bar
    // instead of a division by zero, and the cap keeps the dash count from going negative.
    int filled = of > 0 ? std::min(kWidth, done * kWidth / of) : kWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '-');
    // Between missions the time is 0, while the mission number stays that of the last one.
    double secs = inMission_ ? engine_->time().time() - missionStart_ : 0.0;
    std::fprintf(o_.err, "\r\033[K[%s] %d/%d  mission %d  %.0f s", bar.c_str(), done, of, current_.mission,
                 secs);
    std::fflush(o_.err);
    barShown_ = true;
}

bool Run::targetReached() const {
    // A person plays until the host stops the run; the replay of a person's run, to where it stopped.
    if (!o_.botPlays) return o_.replay && frame() >= o_.replay->endFrame;
    if (o_.campaign) return progress::passedLevels(engine_->prefs()) >= kAllPassed && !(inMission_ && ended_);
    return static_cast<int>(sum_.missions.size()) >= o_.missions;
}

// Checks that only read come first and those that may create a file come after, so that a refusal
// leaves little behind. The first failed check ends it, with the status and message set through
// fail.
bool Run::checkBeforeBoot() {
    auto loaded = content::loadContentSet();
    if (!loaded.ok()) {
        fail(kExitFile, "cannot read the game content: " + loaded.error().text());
        return false;
    }
    content_ = std::make_shared<const content::ContentSet>(std::move(loaded.value()));
    if (o_.replay) {
        // A recording holds inputs, not outcomes; the same inputs on changed content would lead to
        // a different game.
        std::string here = contentHash(contentRoot());
        if (here != o_.replay->header.contentHash) {
            fail(kExitRefused, "the recording was made with other content (content hash " +
                                   o_.replay->header.contentHash + "; the content here is " + here + ")");
            return false;
        }
    }

    const std::string& store = o_.storePath;
    const std::string& analytics = o_.services.analyticsFile;
    // With no store path there is no file that the other outputs could overwrite.
    if (!store.empty()) {
        if (!o_.eventsPath.empty() && sameFile(o_.eventsPath, store)) {
            fail(kExitFile, "the events file '" + o_.eventsPath +
                                "' is the preference store; writing it would destroy the progress");
            return false;
        }
        if (!analytics.empty() && sameFile(analytics, store)) {
            fail(kExitFile, "the analytics file '" + analytics +
                                "' is the preference store; writing it would destroy the progress");
            return false;
        }
    }

    if (o_.level) {
        // "PassedLevels" as the boot will read it: first-run values for a store that has not had
        // them, else the stored value made sound. The file is only read: a refused run leaves it,
        // or its absence, as it was.
        int reached = 1;
        std::error_code ec;
        if (!store.empty() && fs::exists(store, ec)) {
            SqlitePrefBackend stored(store, SqliteStoreConfig{.readOnly = true});
            // The values are copied into memory and read through an ordinary preference store, so
            // the same progress rules apply as in the game, without touching the file.
            auto values = std::make_unique<MemoryPrefBackend>();
            values->stored = stored.load();
            PrefStore peek(std::move(values));
            if (peek.getInt(pref_keys::FirstTime) != 0) reached = progress::passedLevels(peek);
        }
        int n = *o_.level;
        // Tested before the reached mission, so that a number outside the range is a usage error
        // and not a refusal. It also matters once everything is completed, when the reached value
        // lies beyond the last mission.
        if (!isMission(n)) {
            fail(kExitUsage, "there is no mission " + std::to_string(n) + " (missions are 1 to " +
                                 std::to_string(kMissionCount) + ")");
            return false;
        }
        if (n > reached) {
            fail(kExitRefused, "mission " + std::to_string(n) + " is not reached yet (missions 1 to " +
                                   std::to_string(std::min(reached, kMissionCount)) + " are)");
            return false;
        }
    }

    // The stand-in appends to the analytics file; this creates it when missing, as the run would.
    if (!analytics.empty()) {
        // Append mode creates a missing file and keeps the text of an existing one; it is closed
        // again at once, as this only tests that it can be written.
        std::FILE* f = std::fopen(analytics.c_str(), "a");
        if (!f) {
            fail(kExitFile, "cannot write the analytics file '" + analytics + "': " + std::strerror(errno));
            return false;
        }
        std::fclose(f);
    }
    // Opened without emptying it until the store has been taken.
    bool eventsExisted = false;
    if (!o_.eventsPath.empty()) {
        std::error_code ec;
        // Remembered so that a refused run deletes the events file only if it made it itself.
        eventsExisted = fs::exists(o_.eventsPath, ec);
        events_ = std::fopen(o_.eventsPath.c_str(), "a");
        if (!events_) {
            fail(kExitFile, "cannot write the events file '" + o_.eventsPath + "': " + std::strerror(errno));
            return false;
        }
    }
    // Last, as it creates the store: a game that could never save must not be played as if it could.
    if (o_.replay) {
        if (!openReplayStore()) {
            if (events_) {
                // Closed before it is removed, as some systems will not delete an open file.
                std::fclose(events_);
                events_ = nullptr;
                if (!eventsExisted) fs::remove(o_.eventsPath);
            }
            return false;
        }
    } else if (o_.makeStore || !store.empty()) {
        // A store supplied by the caller takes precedence over the path.
        std::unique_ptr<PrefBackend> backend =
            o_.makeStore ? o_.makeStore() : std::make_unique<SqlitePrefBackend>(store);
        // Only a store that is held elsewhere refuses the run here; a backend with another open
        // status is still handed to the engine.
        if (heldElsewhere(backend->openStatus())) {
            fail(kExitNotSaved,
                 "the store '" + backend->describe() + "' cannot be used: " + backend->problem());
            if (events_) {
                std::fclose(events_);
                events_ = nullptr;
                if (!eventsExisted) fs::remove(o_.eventsPath);
            }
            return false;
        }
        store_ = std::move(backend);
    }
    // Reopening with a null name keeps the same file and empties it, so earlier events are lost
    // only once the run is accepted. The old stream is closed even if this fails, so storing the
    // null result is enough and nothing is left to close.
    if (events_ && !(events_ = std::freopen(nullptr, "w", events_))) {
        fail(kExitFile, "cannot write the events file '" + o_.eventsPath + "': " + std::strerror(errno));
        return false;
    }
    return true;
}

// Runs the stages in order. After a refusal before the boot there is no engine, so it returns
// without summing up; a refusal after the boot still goes through summarise, which commits the
// store and closes the files.
RunSummary Run::go() {
    wallStart_ = Clock::now();
    if (o_.chaosSeed) chaos_.seed(*o_.chaosSeed);
    if (!checkBeforeBoot()) return sum_;
    if (!o_.quiet)
        std::fprintf(
            o_.out, "salvo play: seed %llu, store %s, skill %.2f\n", static_cast<unsigned long long>(o_.seed),
            o_.storePath.empty() ? "in memory" : o_.storePath.c_str(), static_cast<double>(o_.skill.level));
    bootEngine();
    if (chooseFirstMission()) playUntilDone();
    // Read after play has ended, whatever ended it, so a stop that also cut the boot short is
    // reported.
    if (stopRequested()) sum_.stoppedBy = o_.stopRequest->load();
    summarise();
    return sum_;
}

void Run::bootEngine() {
    EngineConfig cfg;
    cfg.seed = o_.seed;
    cfg.frameTime = o_.frameTime;
    cfg.prefs = std::move(store_);
    engine_ = std::make_unique<Engine>(std::move(cfg));
    Engine& e = *engine_;
    e.subsystem<SystemInfo>().configure(o_.device);
    ServiceHub& hub = e.subsystem<ServiceHub>(o_.services);
    if (LocalAnalytics* a = hub.localAnalytics())
        a->setListener([this](std::string_view name) {
            line(Json{
                {"type", "event"}, {"name", std::string(name)}, {"time", gameTime()}, {"frame", frame()}});
        });
    e.sceneLoading.add([this](int index, const std::string& name) { onSceneLoading(index, name); });
    e.sceneLoaded.add([this](int index, const std::string& name) { onSceneLoaded(index, name); });
    auto guns = std::shared_ptr<const content::GunCatalogue>(content_, &content_->guns);
    CharacterDamage::onEnemyDie(e).add([this](EnemyArtificialIntelligence*) {
        if (inMission_ && !ended_) ++soldiersKilled_;
    });
    addMissionScenes(e, content_);
    addStartScenes(e, guns);
    if (o_.replay) {
        player_ = std::make_unique<InputPlayer>(e, *o_.replay);
        player_->attach();
    } else {
        if (!o_.recordPath.empty()) {
            TapeHeader header;
            header.contentHash = contentHash(contentRoot());
            header.options = recordedOptions(o_);
            header.store = e.prefs().all();
            recorder_ = std::make_unique<InputRecorder>(e);
            if (!recorder_->open(o_.recordPath, header))
                fail(kExitFile, "cannot write the recording '" + o_.recordPath + "'");
        }
        if (o_.botPlays || o_.botToMission) {
            bot_ = std::make_unique<PlayBot>(e, o_.skill, o_.seed, guns);
            bot_->attach(recorder_.get());
        }
    }

    startTime_ = e.time().time();
    startFrame_ = e.time().frameCount();
    e.loadScene(kSplashScene);
    while (e.time().time() - startTime_ < kBootSeconds && !stopRequested()) {
        beforeStep();
        e.step();
        afterStep();
    }
    if (o_.host && !bot_) o_.host->attach(e, person_);
}

// Returns false both when the run is refused and when there is nothing to play; the started flag
// tells the two apart.
bool Run::chooseFirstMission() {
    inBoot_ = false;
    Engine& e = *engine_;
    PrefStore& p = e.prefs();
    // A campaign ignores the number of missions asked for.
    bool play = o_.campaign ? true : o_.missions > 0;
    // Checked before the boot already; the stored values as the boot left them have the last word.
    if (o_.level) {
        int n = *o_.level;
        int passed = progress::passedLevels(p);
        // With a bot the level is only a wish that it carries out by pressing the card in the
        // menu; without one it is written straight into the store.
        if (n > passed)
            fail(kExitRefused, "mission " + std::to_string(n) + " is not reached yet (missions 1 to " +
                                   std::to_string(std::min(passed, kMissionCount)) + " are)");
        else if (bot_)
            bot_->setMenuLevel(n);
        else
            p.setInt(pref_keys::CurrentLevel, n);
    }
    // Otherwise the splash goes on to the menu, where the bot picks the mission.
    if (play && sum_.error.empty() && o_.campaign && progress::passedLevels(p) >= kAllPassed)
        play = false;  // nothing left to complete
    // A run refused here has played nothing: like one refused before the boot, it has no summary.
    sum_.started = sum_.error.empty();
    return play && sum_.started;
}

// The target is tested before each frame, so a run that already meets it plays none.
void Run::playUntilDone() {
    while (!targetReached() && !stopRequested()) {
        // A host that ends the run is no error: the loop stops and no message is set.
        if (!playFrame() || hostStopped_) break;
        if (std::string why = stopReason(); !why.empty()) {
            fail(kExitRunFailed, why);
            break;
        }
    }
}

// False when the frame itself reported an error (a mission scene nobody can finish, an events
// file that cannot be written).
bool Run::playFrame() {
    Engine& e = *engine_;
    if (o_.realtime) {
        auto due =
            wallStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                             (e.time().frameCount() - startFrame_) * static_cast<double>(o_.frameTime)));
        std::this_thread::sleep_until(due);
    }
    beforeStep();
    if (o_.chaosSeed)
        chaosStep();
    else
        e.step();
    if (!sum_.error.empty()) return false;
    watchMission();
    if (o_.host && bot_) o_.host->botIntent(bot_->intent());
    if (o_.host && !o_.host->afterFrame(e)) {
        hostStopped_ = true;
        // The frame's input was played: the recording keeps it, with what closing the host pressed.
        if (recorder_) recorder_->afterStep();
        return true;
    }
    ResultPress press = afterStep();
    if (player_ && !player_->problem().empty()) {
        fail(kExitRunFailed, "the replay left its recording: " + player_->problem());
        return false;
    }
    if (press == ResultPress::Next)
        finish("passed");
    else if (press == ResultPress::Restart)
        finish("failed");
    else if (press == ResultPress::Skip)
        skipPressed_ = true;
    progress(press != ResultPress::None);
    return sum_.error.empty();
}

// At most one of the two exists, since a run either records or replays.
void Run::beforeStep() {
    if (recorder_) recorder_->beforeStep();
    if (player_) player_->beforeStep();
}

ResultPress Run::afterStep() {
    if (player_) return player_->afterStep();
    ResultPress press = ResultPress::None;
    if (bot_ && !inBoot_)
        press = bot_->think();
    else if (!bot_)
        press = std::exchange(person_.pending, ResultPress::None);
    if (recorder_) recorder_->afterStep();
    return press;
}

// Builds the store before the boot from the values saved in the recording's header, so the game
// starts with the progress it had then.
bool Run::openReplayStore() {
    // Copied, as the options are read-only and the copy is moved into a store below.
    std::map<std::string, PrefValue> snapshot = o_.replay->header.store;
    if (o_.storePath.empty()) {
        auto store = std::make_unique<MemoryPrefBackend>();
        store->stored = std::move(snapshot);
        store_ = std::move(store);
        return true;
    }
    // A replay starts its own store; it never plays over one that is there.
    std::error_code ec;
    // If the check itself fails, the file is taken to exist: refusing is better than writing over
    // someone's progress.
    if (fs::exists(o_.storePath, ec) || ec) {
        fail(kExitRefused, "the store '" + o_.storePath + "' exists; a replay starts a new one");
        return false;
    }
    auto store = std::make_unique<SqlitePrefBackend>(o_.storePath);
    // Saved at once, so a place that cannot be written is found before the game boots.
    if (store->openStatus() != PrefOpenStatus::Ok || !store->save(snapshot)) {
        fail(kExitFile, "the store '" + o_.storePath + "' cannot be written: " + store->problem());
        return false;
    }
    store_ = std::move(store);
    return true;
}

std::string Run::stopReason() {
    Engine& e = *engine_;
    if (player_ && player_->pastEnd())
        return "the replay went past the end of its recording (frame " + std::to_string(o_.replay->endFrame) +
               "): the game did not follow it";
    // A person may stay on any screen as long as they like, and so may the replay of their run.
    if (!bot_ && (!player_ || !o_.botPlays)) return {};
    if (inMission_ && !ended_ && e.time().time() - missionStart_ > o_.missionTimeLimit) {
        return "mission " + std::to_string(current_.mission) + " did not end within " +
               std::to_string(static_cast<int>(o_.missionTimeLimit)) + " s of game time";
    }
    if (e.activeSceneIndex() == kSplashScene || e.activeSceneIndex() == kMenuScene) {
        if (e.time().timeSinceLevelLoad() > kStartScenesTimeLimit) {
            return "the game stayed in scene \"" + e.activeSceneName() + "\" for " +
                   std::to_string(static_cast<int>(kStartScenesTimeLimit)) + " s of game time";
        }
    } else if (!GameManager::instance) {
        if (offMissionSince_ < 0) offMissionSince_ = e.time().realtimeSinceStartup();
        if (e.time().realtimeSinceStartup() - offMissionSince_ > 10.0) {
            return "the game left the missions (scene \"" + e.activeSceneName() + "\")";
        }
    } else {
        offMissionSince_ = -1;
    }
    if (o_.campaign && static_cast<int>(sum_.missions.size()) >= o_.campaignMissionLimit) {
        return "the campaign was not completed in " + std::to_string(o_.campaignMissionLimit) + " missions";
    }
    return {};
}

// Gathers the closing figures from the engine and the store; the engine must exist.
void Run::summarise() {
    Engine& e = *engine_;
    PrefStore& p = e.prefs();
    clearProgress();
    // Committed before asking whether saving failed, so that this last write counts too.
    p.commit();
    sum_.saved = !p.savingFailed();
    sum_.gameTime = rounded(e.time().time() - startTime_);
    sum_.frames = e.time().frameCount() - startFrame_;
    sum_.totalCoins = p.getInt(pref_keys::TotalCoins);
    sum_.passedLevels = progress::passedLevels(p);
    sum_.currentLevel = progress::currentLevel(p);
    sum_.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart_).count();
    // Closed here, not left to the destructor, so that a write that fails at the end still reaches
    // the exit code.
    closeEvents();
    if (recorder_ && !recorder_->close())
        fail(kExitFile, "the recording '" + o_.recordPath + "' could not be written in full");
}

}  // namespace

// Ranks the outcomes of a started run: progress that was not saved comes before an error, and an
// error before a stop by signal. A stop by SIGINT, which is 2, gives the signal base plus 2.
int RunSummary::exitCode() const {
    if (!started) return error.empty() ? kExitOk : status;
    if (!saved) return kExitNotSaved;
    if (!error.empty()) return status;
    if (stoppedBy != 0) return kExitSignalBase + stoppedBy;
    return kExitOk;
}

// Adds a plain "s" for every count but 1: "1 coin", "0 coins". It fits only nouns that form their
// plural that way.
std::string counted(long n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// The report goes to the output stream and problems to the error stream. A run that never started
// prints no figures, only its error.
RunSummary runPlay(const RunOptions& options) {
    Run run(options);
    RunSummary s = run.go();
    std::FILE* out = options.out;
    if (s.started) {
        // Guards against a division by zero when no wall time was measured.
        double fps = s.wallSeconds > 0 ? static_cast<double>(s.frames) / s.wallSeconds : 0.0;
        std::vector<std::string> guns;
        // Lists each gun name once, in the order of first use.
        for (const MissionResult& m : s.missions)
            if (!m.gunName.empty() && std::find(guns.begin(), guns.end(), m.gunName) == guns.end())
                guns.push_back(m.gunName);
        std::string gunText;
        for (const std::string& g : guns) gunText += (gunText.empty() ? "" : ", ") + g;
        if (!gunText.empty()) gunText = (guns.size() == 1 ? "; gun " : "; guns ") + gunText;
        // When saving failed the total is left out, as the store does not hold it.
        std::string coins = counted(s.coins, "coin") + " earned (" +
                            (s.saved ? std::to_string(s.totalCoins) + " in store" : "not saved") + ")";
        std::fprintf(out,
                     "played %s: %d completed, %d failed, %d skipped; %s, %s%s; mission %d of %d "
                     "reached; %.1f s game time, %ld frames, %.1f s wall time, %.0f frames/s\n",
                     counted(static_cast<long>(s.missions.size()), "mission").c_str(), s.completed, s.failed,
                     s.skipped, coins.c_str(), counted(s.headshots, "headshot").c_str(), gunText.c_str(),
                     std::min(s.passedLevels, kMissionCount), kMissionCount, s.gameTime, s.frames,
                     s.wallSeconds, fps);
        if (s.passedLevels >= kAllPassed)
            std::fprintf(out, "campaign complete: all %d missions completed\n", kMissionCount);
    }
    // Flushed before the error lines, so that on a shared terminal they follow the report.
    std::fflush(out);
    if (!s.error.empty())
        std::fprintf(options.err, "salvo: %s: %s\n", options.replay ? "replay" : "play", s.error.c_str());
    if (s.started && s.stoppedBy != 0)
        std::fprintf(options.err, "salvo: play: stopped by %s after %s%s\n", signalName(s.stoppedBy),
                     counted(s.frames, "frame").c_str(), s.saved ? "; the progress so far is saved" : "");
    if (s.started && !s.saved)
        std::fprintf(options.err,
                     "salvo: play: nothing was saved: the preference store '%s' could not be written\n",
                     options.storePath.c_str());
    std::fflush(options.err);
    return s;
}

}  // namespace salvo::runner

namespace salvo::runner {

std::string recordedOptions(const RunOptions& o) {
    const StandInConfig& s = o.services;
    Json j{{"seed", o.seed},
           {"missions", o.missions},
           {"campaign", o.campaign},
           {"level", o.level ? Json(*o.level) : Json(nullptr)},
           {"skill", o.skill.level},
           {"frameTime", o.frameTime},
           {"botPlays", o.botPlays},
           {"botToMission", o.botToMission},
           // A person's mission has no limit; JSON has no infinity.
           {"missionTimeLimit", std::isfinite(o.missionTimeLimit) ? Json(o.missionTimeLimit) : Json(nullptr)},
           {"campaignMissionLimit", o.campaignMissionLimit},
           {"chaosSeed", o.chaosSeed ? Json(*o.chaosSeed) : Json(nullptr)},
           {"device",
            {{"graphicsShaderLevel", o.device.graphicsShaderLevel},
             {"deviceModel", o.device.deviceModel},
             {"systemMemorySize", o.device.systemMemorySize},
             {"operatingSystem", o.device.operatingSystem}}},
           {"services",
            {{"waitForDelivery", s.waitForDelivery},
             {"adsLatency", s.adsLatency},
             {"adsFill", s.adsFill},
             {"adsShowSeconds", s.adsShowSeconds},
             {"rewardedClosed", s.rewardedEnd == RewardedEnd::Closed},
             {"adsDoubleCallbacks", s.adsDoubleCallbacks},
             {"adsSeed", s.adsSeed},
             {"analyticsStatus", s.analyticsStatus},
             {"analyticsLatency", s.analyticsLatency},
             {"remoteConfigFile", s.remoteConfigFile},
             {"remoteLatency", s.remoteLatency},
             {"remoteFail", s.remoteFail}}}};
    return j.dump();
}

bool applyRecordedOptions(const std::string& text, RunOptions& o, std::string& error) {
    using json::Node;
    const double any = std::numeric_limits<double>::max();
    auto fault = json::check(json::parse(text, ""), [&](const Node& j) {
        j.expectObject({"seed", "missions", "campaign", "level", "skill", "frameTime", "botPlays", "botToMission",
                        "missionTimeLimit", "campaignMissionLimit", "chaosSeed", "device", "services"});
        o.seed = j.field("seed").unsignedWhole();
        o.missions = j.field("missions").integer(0, std::numeric_limits<int>::max());
        o.campaign = j.field("campaign").boolean();
        Node level = j.field("level");
        if (level.isNull())
            o.level.reset();
        else
            o.level = level.integer(1, kMissionCount);
        o.skill = Skill::at(j.field("skill").number(0, 1));
        o.frameTime = static_cast<float>(j.field("frameTime").real(kTapeMinFrameTime, kTapeMaxFrameTime));
        // Recordings from before the window recorded were all the bot's.
        auto botPlays = j.optionalField("botPlays");
        o.botPlays = botPlays ? botPlays->boolean() : true;
        auto botToMission = j.optionalField("botToMission");
        o.botToMission = botToMission ? botToMission->boolean() : false;
        // A person's mission has no limit, written as null.
        Node limit = j.field("missionTimeLimit");
        o.missionTimeLimit = limit.isNull() ? std::numeric_limits<double>::infinity() : limit.real(0, any);
        o.campaignMissionLimit = j.field("campaignMissionLimit").integer(0, std::numeric_limits<int>::max());
        Node chaos = j.field("chaosSeed");
        if (chaos.isNull())
            o.chaosSeed.reset();
        else
            o.chaosSeed = chaos.unsignedWhole();
        Node d = j.field("device");
        d.expectObject({"graphicsShaderLevel", "deviceModel", "systemMemorySize", "operatingSystem"});
        o.device.graphicsShaderLevel = d.field("graphicsShaderLevel").integer();
        o.device.deviceModel = d.field("deviceModel").string();
        o.device.systemMemorySize = d.field("systemMemorySize").integer();
        o.device.operatingSystem = d.field("operatingSystem").string();
        Node s = j.field("services");
        s.expectObject({"waitForDelivery", "adsLatency", "adsFill", "adsShowSeconds", "rewardedClosed",
                        "adsDoubleCallbacks", "adsSeed", "analyticsStatus", "analyticsLatency",
                        "remoteConfigFile", "remoteLatency", "remoteFail"});
        StandInConfig& c = o.services;
        c.waitForDelivery = s.field("waitForDelivery").boolean();
        c.adsLatency = s.field("adsLatency").real(0, any);
        c.adsFill = s.field("adsFill").real(0, 1);
        c.adsShowSeconds = s.field("adsShowSeconds").real(0, any);
        c.rewardedEnd = s.field("rewardedClosed").boolean() ? RewardedEnd::Closed : RewardedEnd::Watched;
        c.adsDoubleCallbacks = s.field("adsDoubleCallbacks").boolean();
        c.adsSeed = s.field("adsSeed").unsignedWhole();
        c.analyticsStatus = s.field("analyticsStatus").integer();
        c.analyticsLatency = s.field("analyticsLatency").real(0, any);
        c.remoteConfigFile = s.field("remoteConfigFile").string();
        c.remoteLatency = s.field("remoteLatency").real(0, any);
        c.remoteFail = s.field("remoteFail").boolean();
    });
    if (fault) {
        error = "the recording's options are malformed: " + fault->text();
        return false;
    }
    return true;
}

}  // namespace salvo::runner
