// salvo play: the game, headless, played to the end of its missions by the bot.
#include <unistd.h>
#include <cstdio>

#include "cli.hpp"
#include "engine/sqlite_prefs.hpp"
#include "engine/system/system_info.hpp"
#include "runner/runner.hpp"
#include "services/standin_config.hpp"

namespace salvo::cli {

namespace {

const char* kUsage =
    "usage: salvo play [--store PATH] [--seed N] [--missions N | --campaign] [--level N] [--skill S]\n"
    "                  [--events FILE] [--frame-time SECONDS] [--realtime] [--quiet]\n"
    "                  [--shader-level N] [--device-model NAME] [--memory-mb N] [service flags]\n"
    "\n"
    "Plays the game headless from the stored progress: a bot plays the missions through the game's\n"
    "touch controls and screens, pressing Next on a completed mission and Restart on a failed one.\n"
    "  --store PATH         the preference store file (default: see 'salvo prefs --help')\n"
    "  --seed N             seed of the game's and the bot's random sources (default 1)\n"
    "  --missions N         stop after N missions played (default 3; 0 boots the game and stops)\n"
    "  --campaign           play until all 45 missions are completed, replaying failed ones\n"
    "  --level N            start at mission N (a mission already reached); stored in \"CurrentLevel\"\n"
    "  --skill S            the bot's skill: low, default, high or a number from 0 to 1 (default 0.5);\n"
    "                       replaying a failed mission it gets a little better each time\n"
    "  --events FILE        write the run's events, scenes and results as JSON lines\n"
    "  --frame-time SECONDS game time per frame (default 1/60)\n"
    "  --realtime           pace frames to the clock instead of running as fast as possible\n"
    "  --quiet              print only the summary\n"
    "  --shader-level N, --device-model NAME, --memory-mb N\n"
    "                       what the device reports (default: a desktop, 50, \"Desktop\", 16384)\n"
    "service flags (the local ads, analytics and remote configuration stand-ins):\n";

}  // namespace

int playCommand(const Args& given) {
    if (given.has("--help")) {
        std::fputs(kUsage, stdout);
        std::fputs(kServiceFlagsUsage, stdout);
        return 0;
    }
    runner::RunOptions opt;
    std::string err;
    auto rest = applyServiceFlags(opt.services, given.words, err);
    if (!rest) return error("play: " + err);
    Args args{*rest};
    const std::vector<std::string> valued = {"--store",        "--seed",     "--missions",   "--level",
                                             "--skill",        "--events",   "--frame-time", "--shader-level",
                                             "--device-model", "--memory-mb"};
    std::vector<std::string> known = valued;
    for (const char* f : {"--campaign", "--realtime", "--quiet"}) known.emplace_back(f);
    if (auto bad = args.unknownFlag(known)) return error("play: unknown option " + *bad);
    if (args.positional(valued).size() > 0) return error("play takes no arguments; see 'salvo play --help'");
    for (const std::string& f : valued)
        if (args.has(f) && !args.value(f)) return error("play: " + f + " needs a value");

    if (auto s = args.value("--seed")) {
        auto v = parseInt64(*s);
        if (!v || *v < 0) return error("play: --seed needs a whole number of 0 or more, not '" + *s + "'");
        opt.seed = static_cast<uint64_t>(*v);
    }
    opt.campaign = args.has("--campaign");
    if (auto s = args.value("--missions")) {
        if (opt.campaign) return error("play: --missions and --campaign do not go together");
        auto v = parseInt(*s);
        if (!v || *v < 0)
            return error("play: --missions needs a whole number of 0 or more, not '" + *s + "'");
        opt.missions = *v;
    }
    if (auto s = args.value("--level")) {
        auto v = parseInt(*s);
        if (!v) return error("play: --level needs a mission number, not '" + *s + "'");
        opt.level = *v;
    }
    if (auto s = args.value("--skill")) {
        auto k = runner::Skill::parse(*s, err);
        if (!k) return error("play: " + err);
        opt.skill = *k;
    }
    if (auto s = args.value("--frame-time")) {
        auto v = parseFloat(*s);
        if (!v || !(*v >= 0.001f && *v <= 0.1f))
            return error("play: --frame-time needs seconds from 0.001 to 0.1, not '" + *s + "'");
        opt.frameTime = *v;
    }
    opt.eventsPath = args.value("--events").value_or("");
    opt.realtime = args.has("--realtime");
    opt.quiet = args.has("--quiet");
    opt.progressBar = isatty(fileno(stderr)) != 0;
    for (const char* flag : SystemInfo::kFlags)
        if (auto v = args.value(flag)) {
            std::string e = SystemInfo::setFromFlag(flag, *v, opt.device);
            if (!e.empty()) return error("play: " + e);
        }
    opt.storePath = args.value("--store").value_or(defaultStorePath());
    if (!opt.quiet)
        std::printf("salvo play: seed %llu, store %s, skill %.2f\n",
                    static_cast<unsigned long long>(opt.seed), opt.storePath.c_str(),
                    static_cast<double>(opt.skill.level));
    return runner::runPlay(opt).exitCode();
}

}  // namespace salvo::cli
