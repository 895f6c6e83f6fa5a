// salvo play: boots the game headless on the stored progress.
#include <cstdio>

#include "cli.hpp"
#include "engine/engine.hpp"
#include "engine/sqlite_prefs.hpp"
#include "engine/system/system_info.hpp"
#include "game/progress/prefs_manager.hpp"

namespace salvo::cli {

namespace {

const char* kUsage =
    "usage: salvo play [--store PATH] [--seed N] [--shader-level N] [--device-model NAME] [--memory-mb N]\n"
    "\n"
    "Boots the game headless on the stored progress and runs its first-run step.\n"
    "  --store PATH   the preference store file (default: see 'salvo prefs --help')\n"
    "  --seed N       seed of the game's random source (default 1)\n"
    "  --shader-level N, --device-model NAME, --memory-mb N\n"
    "                 what the device reports (default: a desktop, 50, \"Desktop\", 16384)\n";

}  // namespace

int playCommand(const Args& args) {
    if (args.has("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::vector<std::string> valued = {"--store", "--seed", "--shader-level", "--device-model",
                                             "--memory-mb"};
    if (auto bad = args.unknownFlag(valued)) return error("play: unknown option " + *bad);
    if (args.positional(valued).size() > 0) return error("play takes no arguments; see 'salvo play --help'");
    uint64_t seed = 1;
    if (auto s = args.value("--seed")) {
        auto v = parseInt64(*s);
        if (!v || *v < 0) return error("play: --seed needs a whole number of 0 or more, not '" + *s + "'");
        seed = static_cast<uint64_t>(*v);
    }
    SystemInfoConfig device;
    for (const char* flag : SystemInfo::kFlags)
        if (auto v = args.value(flag)) {
            std::string err = SystemInfo::setFromFlag(flag, *v, device);
            if (!err.empty()) return error("play: " + err);
        }
    std::string path = args.value("--store").value_or(defaultStorePath());
    EngineConfig cfg;
    cfg.seed = seed;
    cfg.prefs = std::make_unique<SqlitePrefBackend>(path);
    Engine engine(std::move(cfg));
    engine.subsystem<SystemInfo>().configure(device);
    engine.scenes().add(0, "Boot",
                        [](Engine& e) { e.createObject("PrefsManager").addComponent<PrefsManager>(); });
    engine.loadScene(0);
    engine.step();
    PrefStore& p = engine.prefs();
    std::printf("salvo: booted headless (seed %llu, store %s): mission %d of %d reached, %d coins\n",
                static_cast<unsigned long long>(seed), path.c_str(), p.getInt("PassedLevels"),
                p.getInt("TotalLevels"), p.getInt("TotalCoins"));
    return 0;
}

}  // namespace salvo::cli
