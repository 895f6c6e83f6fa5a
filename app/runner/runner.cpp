#include "runner/runner.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/content.hpp"
#include "engine/engine.hpp"
#include "engine/sqlite_prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "game/mission/game_manager.hpp"
#include "game/mission/level.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/service_hub.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "runner/play_bot.hpp"
#include "scenes/mission_scene.hpp"
#include "scenes/start_scenes.hpp"
#include "services/local_analytics.hpp"

namespace salvo::runner {

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The splash brings the services up and runs the store's first-run step; the analytics dependency
// check answers within this much game time, before the splash shows anything.
constexpr double kBootSeconds = 0.5;
// The splash waits for the player's consent and the menu for its presses; the bot gives both, so
// staying longer in either is a fault of the run.
constexpr double kStartScenesTimeLimit = 60.0;
// Skill gained per failed try of the same mission.
constexpr float kPracticeStep = 0.05f;

double rounded(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

int textInt(const Ref<Text>& t) {
    const Text* text = t.get();
    if (!text) return 0;
    try {
        return std::stoi(text->text);
    } catch (...) {
        return 0;
    }
}

bool shown(const ObjectRef& o) {
    const SceneObject* s = o.get();
    return s && s->activeInHierarchy();
}

class Run {
  public:
    explicit Run(const RunOptions& o) : o_(o) {}
    RunSummary go();

  private:
    // The jobs of a run, in order: read the content and open the events file, boot the game on its
    // store, pick the first mission, play frames until the target or a stop, and sum up.
    std::shared_ptr<const content::ContentSet> readContentAndOpenEvents();
    bool bootEngine(const std::shared_ptr<const content::ContentSet>& content);
    bool chooseFirstMission();
    void playUntilDone();
    bool playFrame();
    // Why the run must stop now (a mission that never ends, start scenes held too long, the game
    // off its missions, a campaign that takes too long), or empty.
    std::string stopReason();
    void summarise();

    void line(const Json& j) {
        if (events_.is_open()) events_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    double gameTime() const { return rounded(engine_->time().time() - startTime_); }
    long frame() const { return engine_->time().frameCount() - startFrame_; }
    void onScene(int index, const std::string& name);
    void watchMission();
    void finish(std::string result);
    void printMission(const MissionResult& r);
    void progress(bool force);
    void clearProgress();
    bool targetReached() const;

    const RunOptions& o_;
    RunSummary sum_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PlayBot> bot_;
    std::ofstream events_;
    double startTime_ = 0;
    long startFrame_ = 0;
    Clock::time_point wallStart_;
    Clock::time_point lastBar_;
    bool barShown_ = false;

    // The mission being played.
    bool inMission_ = false;
    bool ended_ = false;  // its result screen has been seen
    MissionResult current_;
    double missionStart_ = 0;
    long missionStartFrame_ = 0;
    bool skipPressed_ = false;
    double offMissionSince_ = -1;
    int failStreak_ = 0;
};

void Run::onScene(int index, const std::string& name) {
    line(Json{{"type", "scene"}, {"index", index}, {"name", name}, {"time", gameTime()}, {"frame", frame()}});
    if (bot_) bot_->sceneLoaded();
    // A failed mission left through a watched video counts as skipped.
    if (inMission_ && ended_ && skipPressed_) finish("skipped");
    inMission_ = false;
    if (!isEnvironmentScene(index)) return;
    if (std::string fault = missionSceneFault(*engine_); !fault.empty()) {
        sum_.error = fault;  // a mission nobody can finish: stop the run as failed
        return;
    }
    inMission_ = true;
    ended_ = false;
    skipPressed_ = false;
    current_ = MissionResult{};
    current_.mission = progress::currentLevel(engine_->prefs());
    current_.scene = name;
    missionStart_ = engine_->time().time();
    missionStartFrame_ = engine_->time().frameCount();
}

void Run::watchMission() {
    if (!inMission_ || ended_) return;
    // The gun in hand, until the player's rig goes with the failed screen.
    if (WeaponInventory* w = engine_->findFirst<WeaponInventory>()) current_.gun = w->currentWeapon;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    bool passed = shown(gm->levelComplete);
    if (!passed && !shown(gm->levelFailed)) return;
    ended_ = true;
    current_.result = passed ? "passed" : "failed";
    current_.kills = textInt(passed ? gm->completeTotalKill : gm->failTotalKill);
    current_.headshots = textInt(passed ? gm->completeHeadShots : gm->failHeadShots);
    current_.coins = textInt(passed ? gm->completeTotalCoins : gm->failTotalCoins);
    current_.health = static_cast<int>(std::lround(std::max(0.0f, bot_->lastHealth())));
    if (!passed) current_.health = 0;
    current_.time = rounded(engine_->time().time() - missionStart_);
    current_.frames = engine_->time().frameCount() - missionStartFrame_;
}

void Run::finish(std::string result) {
    current_.result = std::move(result);
    MissionResult& r = sum_.missions.emplace_back(current_);
    // Replaying a mission it failed, it knows the mission a little better each time.
    failStreak_ = r.result == "failed" ? failStreak_ + 1 : 0;
    bot_->setSkill(Skill::at(o_.skill.level + kPracticeStep * static_cast<float>(failStreak_)));
    if (r.result == "passed")
        ++sum_.completed;
    else if (r.result == "skipped")
        ++sum_.skipped;
    else
        ++sum_.failed;
    sum_.coins += r.coins;
    sum_.headshots += r.headshots;
    line(Json{{"type", "result"},
              {"mission", r.mission},
              {"scene", r.scene},
              {"result", r.result},
              {"kills", r.kills},
              {"headshots", r.headshots},
              {"coins", r.coins},
              {"gun", r.gun},
              {"health", r.health},
              {"time", r.time},
              {"frames", r.frames}});
    printMission(r);
    inMission_ = false;
}

void Run::printMission(const MissionResult& r) {
    if (o_.quiet) return;
    clearProgress();
    std::fprintf(
        o_.out,
        "mission %2d  %-6s  %-7s  kills %3d  headshots %3d  coins %5d  health %3d  %7.1f s  %6ld frames\n",
        r.mission, r.scene.c_str(), r.result.c_str(), r.kills, r.headshots, r.coins, r.health, r.time,
        r.frames);
    std::fflush(o_.out);
}

void Run::clearProgress() {
    if (!barShown_) return;
    std::fputs("\r\033[K", o_.err);
    barShown_ = false;
}

void Run::progress(bool force) {
    if (!o_.progressBar || o_.quiet) return;
    auto now = Clock::now();
    if (!force && now - lastBar_ < std::chrono::milliseconds(200)) return;
    lastBar_ = now;
    int done, of;
    if (o_.campaign) {
        done = progress::passedLevels(engine_->prefs()) - 1;
        of = kMissionCount;
    } else {
        done = static_cast<int>(sum_.missions.size());
        of = o_.missions;
    }
    constexpr int kWidth = 30;
    int filled = of > 0 ? std::min(kWidth, done * kWidth / of) : kWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '-');
    double secs = inMission_ ? engine_->time().time() - missionStart_ : 0.0;
    std::fprintf(o_.err, "\r\033[K[%s] %d/%d  mission %d  %.0f s", bar.c_str(), done, of, current_.mission,
                 secs);
    std::fflush(o_.err);
    barShown_ = true;
}

bool Run::targetReached() const {
    if (o_.campaign) return progress::passedLevels(engine_->prefs()) >= kAllPassed && !(inMission_ && ended_);
    return static_cast<int>(sum_.missions.size()) >= o_.missions;
}

RunSummary Run::go() {
    wallStart_ = Clock::now();
    auto content = readContentAndOpenEvents();
    if (!content || !bootEngine(content)) return sum_;
    if (chooseFirstMission()) playUntilDone();
    summarise();
    return sum_;
}

std::shared_ptr<const content::ContentSet> Run::readContentAndOpenEvents() {
    auto loaded = content::loadContentSet();
    if (!loaded.ok()) {
        sum_.error = "cannot read the game content: " + loaded.error().text();
        return nullptr;
    }
    if (!o_.eventsPath.empty()) {
        events_.open(o_.eventsPath, std::ios::trunc);
        if (!events_) {
            sum_.error = "cannot write the events file '" + o_.eventsPath + "'";
            return nullptr;
        }
    }
    return std::make_shared<const content::ContentSet>(std::move(loaded.value()));
}

bool Run::bootEngine(const std::shared_ptr<const content::ContentSet>& content) {
    EngineConfig cfg;
    cfg.seed = o_.seed;
    cfg.frameTime = o_.frameTime;
    if (!o_.storePath.empty()) {
        auto store = std::make_unique<SqlitePrefBackend>(o_.storePath);
        // A game that could never save must not be played as if it could.
        if (heldElsewhere(store->openStatus())) {
            sum_.error = "the store '" + o_.storePath + "' cannot be used: " + store->problem();
            return false;
        }
        cfg.prefs = std::move(store);
    }
    engine_ = std::make_unique<Engine>(std::move(cfg));
    Engine& e = *engine_;
    e.subsystem<SystemInfo>().configure(o_.device);
    ServiceHub& hub = e.subsystem<ServiceHub>(o_.services);
    if (LocalAnalytics* a = hub.localAnalytics())
        a->setListener([this](std::string_view name) {
            line(Json{
                {"type", "event"}, {"name", std::string(name)}, {"time", gameTime()}, {"frame", frame()}});
        });
    e.sceneLoaded.add([this](int index, const std::string& name) { onScene(index, name); });
    addMissionScenes(e, content);
    addStartScenes(e, std::shared_ptr<const content::GunCatalogue>(content, &content->guns));
    bot_ = std::make_unique<PlayBot>(e, o_.skill, o_.seed,
                                     std::shared_ptr<const content::GunCatalogue>(content, &content->guns));
    bot_->attach();

    startTime_ = e.time().time();
    startFrame_ = e.time().frameCount();
    e.loadScene(kSplashScene);
    while (e.time().time() - startTime_ < kBootSeconds) e.step();
    return true;
}

bool Run::chooseFirstMission() {
    Engine& e = *engine_;
    PrefStore& p = e.prefs();
    bool play = o_.campaign ? true : o_.missions > 0;
    if (play && o_.level) {
        int n = *o_.level;
        int passed = progress::passedLevels(p);
        if (!isMission(n))
            sum_.error = "there is no mission " + std::to_string(n) + " (missions are 1 to " +
                         std::to_string(kMissionCount) + ")";
        else if (n > passed)
            sum_.error = "mission " + std::to_string(n) + " is not reached yet (missions 1 to " +
                         std::to_string(std::min(passed, kMissionCount)) + " are)";
        else
            bot_->setMenuLevel(n);
    }
    // Otherwise the splash goes on to the menu, where the bot picks the mission.
    if (play && sum_.error.empty() && o_.campaign && progress::passedLevels(p) >= kAllPassed)
        play = false;  // nothing left to complete
    return play && sum_.error.empty();
}

void Run::playUntilDone() {
    while (!targetReached()) {
        if (!playFrame()) break;
        if (std::string why = stopReason(); !why.empty()) {
            sum_.error = why;
            break;
        }
    }
}

// False when the frame itself reported an error.
bool Run::playFrame() {
    Engine& e = *engine_;
    if (o_.realtime) {
        auto due =
            wallStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                             (e.time().frameCount() - startFrame_) * static_cast<double>(o_.frameTime)));
        std::this_thread::sleep_until(due);
    }
    e.step();
    if (!sum_.error.empty()) return false;
    watchMission();
    ResultPress press = bot_->think();
    if (press == ResultPress::Next)
        finish("passed");
    else if (press == ResultPress::Restart)
        finish("failed");
    else if (press == ResultPress::Skip)
        skipPressed_ = true;
    progress(press != ResultPress::None);
    return true;
}

std::string Run::stopReason() {
    Engine& e = *engine_;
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

void Run::summarise() {
    Engine& e = *engine_;
    PrefStore& p = e.prefs();
    clearProgress();
    p.commit();
    sum_.gameTime = rounded(e.time().time() - startTime_);
    sum_.frames = e.time().frameCount() - startFrame_;
    sum_.totalCoins = p.getInt(pref_keys::TotalCoins);
    sum_.passedLevels = progress::passedLevels(p);
    sum_.currentLevel = progress::currentLevel(p);
    sum_.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart_).count();
    events_.close();
}

}  // namespace

RunSummary runPlay(const RunOptions& options) {
    Run run(options);
    RunSummary s = run.go();
    std::FILE* out = options.out;
    double fps = s.wallSeconds > 0 ? static_cast<double>(s.frames) / s.wallSeconds : 0.0;
    std::fprintf(
        out,
        "played %zu missions: %d completed, %d failed, %d skipped; %d coins earned (%d in store), %d "
        "headshots; mission %d of %d reached; %.1f s game time, %ld frames, %.1f s wall time, %.0f "
        "frames/s\n",
        s.missions.size(), s.completed, s.failed, s.skipped, s.coins, s.totalCoins, s.headshots,
        std::min(s.passedLevels, kMissionCount), kMissionCount, s.gameTime, s.frames, s.wallSeconds, fps);
    if (!s.error.empty()) std::fprintf(options.err, "salvo: play: %s\n", s.error.c_str());
    std::fflush(out);
    return s;
}

}  // namespace salvo::runner
