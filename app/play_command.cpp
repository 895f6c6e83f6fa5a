// salvo play: the game, headless, played to the end of its missions by the bot.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <limits>

#include "cli.hpp"
#include "content/content.hpp"
#include "engine/log.hpp"
#include "engine/sqlite_prefs.hpp"
#include "report/balance_report.hpp"
#include "services/standin_config.hpp"

namespace salvo::cli {

namespace {

// The signal that asked the run to stop. Process-wide by nature: a signal handler can reach
// nothing else. The run reads it at the end of each frame.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

// C linkage gives the handler the function type sigaction expects. The body is a single lock-free
// store because little else is allowed inside a signal handler: printing, allocating or taking a
// lock here could hang the process.
extern "C" void onStopSignal(int sig) {
    stopSignal.store(sig);
}

// SIGINT and SIGTERM stop the run at the end of the current frame; a second one ends the
// process at once (the handler is reset when it runs).
void installStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    // The reset counts for each signal on its own: after one SIGINT a second SIGINT ends the
    // process, while a first SIGTERM still reaches the handler and stores its number.
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

const char* kFooter =
    "A bot plays the missions through the game's touch controls and screens, pressing Next on a\n"
    "completed mission and Restart on a failed one; replaying a failed mission it gets a little\n"
    "better each time. One line per mission and a summary are printed.\n"
    "The store is --store, else $SALVO_STORE, else $XDG_DATA_HOME/salvo/prefs.sqlite, else\n"
    "~/.local/share/salvo/prefs.sqlite. The game's content is $SALVO_CONTENT, else\n"
    "share/salvo/content beside the binary's folder.\n"
    "SIGINT (Ctrl-C) or SIGTERM stops the run at the end of the current frame.\n";

}  // namespace

// CLI11 keeps references to the members bound below and writes into them while the line is parsed,
// after this constructor has returned. The object must therefore stay at its address until parsing
// is over. A field whose option is not given keeps the value it has here, which is how the
// defaults work.
PlayCommand::PlayCommand(CLI::App& parent) {
    app_ = parent.add_subcommand("play", "run the game headless from the stored progress, played by a bot");
    app_->footer(std::string(kFooter) + "\n" + runner::kExitStatusHelp);
    runner::RunOptions& o = options_;
    CLI::App& a = *app_;

    a.add_option("--store", store_, "the preference store file")->type_name("PATH")->check(needsValue());
    // needsValue comes before the number check, so that "--seed --quiet" is reported as a missing
    // value and not as a bad number. The other options with a range keep the same order.
    a.add_option("--seed", o.seed, "seed of the game's and the bot's random sources (default 1)")
        ->type_name("N")
        ->check(needsValue())
        ->check(unsignedNumber());
    auto* missions = a.add_option("--missions", o.missions,
                                  "stop after N missions played (default 3; 0 boots the game and stops)")
                         ->type_name("N")
                         ->check(needsValue())
                         ->check(wholeNumber(0, 1'000'000));
    auto* campaign = a.add_flag("--campaign", o.campaign,
                                "play until all 45 missions are completed, replaying failed ones");
    missions->excludes(campaign);
    // The value goes to level_ and not straight into the options, because options() must tell a
    // level that was asked for from none at all.
    a.add_option("--level", level_, "start at mission N (one already reached); stored in \"CurrentLevel\"")
        ->type_name("N")
        ->check(needsValue())
        ->check(wholeNumber(1, 45));
    a.add_option("--skill", skill_,
                 "the bot's skill: low, default, high or a number from 0 to 1 (default 0.5)")
        ->type_name("S")
        ->check(needsValue())
        ->check(CLI::Validator(
            [](std::string& v) {
                // A CLI11 check returns an empty string to accept the value and a message to
                // refuse it. The parsed skill is dropped here; options() parses the same text
                // again.
                std::string err;
                return runner::Skill::parse(v, err) ? std::string() : err;
            },
            ""));
    a.add_option("--events", o.eventsPath, "write the run's events, scenes and results as JSON lines")
        ->type_name("FILE")
        ->check(needsValue());
    a.add_option("--record", o.recordPath, "write what the game receives, for 'salvo replay FILE'")
        ->type_name("FILE")
        ->check(needsValue());
    a.add_option("--report", report_, "draw the balance report of the run (.png or .svg) at its end")
        ->type_name("FILE")
        ->check(needsValue());
    a.add_option("--frame-time", o.frameTime, "game time per frame (default 1/60)")
        ->type_name("SECONDS")
        ->check(needsValue())
        ->check(numberFrom(0.001, 0.1, "seconds"));
    a.add_flag("--realtime", o.realtime, "pace frames to the clock instead of running as fast as possible");
    a.add_flag("--quiet", o.quiet, "print only the summary");
    a.add_flag("--window", window_, "watch the bot play in a desktop window, in real time");

    const char* device = "What the device reports";
    a.add_option("--shader-level", o.device.graphicsShaderLevel, "graphics shader level (default 50)")
        ->type_name("N")
        ->group(device)
        ->check(needsValue())
        ->check(wholeNumber(0, 1000));
    a.add_option("--device-model", o.device.deviceModel, "device model (default \"Desktop\")")
        ->type_name("NAME")
        ->group(device)
        ->check(needsValue());
    a.add_option("--memory-mb", o.device.systemMemorySize, "system memory in megabytes (default 16384)")
        ->type_name("N")
        ->group(device)
        ->check(needsValue())
        ->check(wholeNumber(0, 1 << 30));

    const char* services = "The local ads, analytics and remote configuration stand-ins";
    // c refers to a part of options_, so the callback of --rewarded-end can still use it after the
    // constructor ends.
    StandInConfig& c = o.services;
    const double any = std::numeric_limits<double>::infinity();
    a.add_option("--ads-latency", c.adsLatency, "time from an ad load to its result (default 0.5)")
        ->type_name("SECONDS")
        ->group(services)
        ->check(needsValue())
        ->check(numberFrom(0, any, "seconds"));
    a.add_option("--ads-fill", c.adsFill, "share of ad loads that fill (default 1)")
        ->type_name("SHARE")
        ->group(services)
        ->check(needsValue())
        ->check(numberFrom(0, 1, "a share"));
    a.add_option("--ads-show-seconds", c.adsShowSeconds,
                 "how long a shown ad runs before it ends (default 5)")
        ->type_name("SECONDS")
        ->group(services)
        ->check(needsValue())
        ->check(numberFrom(0, any, "seconds"));
    // No variable is bound: each() turns the word into the enum. It is added after the check, so
    // only the two known words reach it and a word other than "closed" means Watched.
    a.add_option("--rewarded-end", "how a shown rewarded video ends (default watched)")
        ->type_name("watched|closed")
        ->group(services)
        ->check(needsValue())
        ->check(CLI::Validator(
            [](std::string& v) {
                return v == "watched" || v == "closed" ? std::string()
                                                       : "needs 'watched' or 'closed', not '" + v + "'";
            },
            ""))
        ->each([&c](const std::string& v) {
            c.rewardedEnd = v == "closed" ? RewardedEnd::Closed : RewardedEnd::Watched;
        });
    a.add_flag("--ads-double-callbacks", c.adsDoubleCallbacks, "deliver every ads callback twice")
        ->group(services);
    a.add_option("--analytics-status", c.analyticsStatus,
                 "result of the services' dependency check (default 0, available)")
        ->type_name("N")
        ->group(services)
        ->check(needsValue())
        ->check(wholeNumber(INT32_MIN, INT32_MAX));
    a.add_option("--analytics-file", c.analyticsFile, "append analytics events to FILE as JSON lines")
        ->type_name("FILE")
        ->group(services)
        ->check(needsValue());
    a.add_option("--remote-config", c.remoteConfigFile,
                 "JSON file standing in for the remote configuration server")
        ->type_name("FILE")
        ->group(services)
        ->check(needsValue());
    a.add_flag("--remote-fail", c.remoteFail, "every remote configuration fetch fails")->group(services);
}

// Works on a copy, so options_ stays as parsed and the call can be repeated; run() and
// CommandLine::playOptions() both use it. Call it only after a successful parse, since the parsed
// skill is dereferenced without another test.
runner::RunOptions PlayCommand::options() const {
    runner::RunOptions o = options_;
    if (!skill_.empty()) {
        std::string err;
        o.skill = *runner::Skill::parse(skill_, err);  // checked while parsing
    }
    // count() is above zero only when the flag was on the line; otherwise the level keeps its
    // default.
    if (app_->count("--level") > 0) o.level = level_;
    o.storePath = store_.empty() ? defaultStorePath() : store_;
    return o;
}

const std::atomic<int>* stopOnSignals() {
    installStopHandlers();
    return &stopSignal;
}

int PlayCommand::run() {
    runner::RunOptions o = options();
    // The window run leaves here; the log level, progress bar and stop flag below are set for the
    // headless run.
    if (window_) return runInWindow(o, {}, true);
    if (o.quiet) setStderrLevel(LogLevel::Warning);
    // The bar is asked for only when standard error is a terminal, so that a log file or a pipe is
    // not filled with it.
    o.progressBar = isatty(fileno(stderr)) != 0;
    o.stopRequest = stopOnSignals();
    runner::RunSummary s = runner::runPlay(o);
    if (!report_.empty() && s.started) {
        report::RunData run;
        char name[64];
        // With the default seed and skill the name is "seed 1, skill 0.50". The longest seed has
        // 20 digits, so the text fits in 64 bytes.
        std::snprintf(name, sizeof name, "seed %llu, skill %.2f", static_cast<unsigned long long>(o.seed),
                      static_cast<double>(o.skill.level));
        run.name = name;
        // Failed attempts go in too, in the order played, because missionRows() counts tries by
        // comparing neighbours. The braces fill Attempt by position, so their order must follow
        // its fields.
        for (const runner::MissionResult& m : s.missions)
            run.attempts.push_back(
                {m.mission, m.result, m.kills, m.target, m.headshots, m.coins, m.health, m.time});
        if (std::string err = report::drawReport({run}, report_, gunPrices()); !err.empty()) {
            std::fprintf(stderr, "salvo: play: %s\n", err.c_str());
            // A report that cannot be drawn turns a good run into a file error, but a run with
            // another status keeps its own.
            if (s.exitCode() == runner::kExitOk) return runner::kExitFile;
        }
    }
    return s.exitCode();
}

}  // namespace salvo::cli
