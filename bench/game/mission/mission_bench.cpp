/*
 * Times loading an environment scene and running a frame of the last mission, both on an engine
 * that has first been through a small boot scene. The current level is stored in the preferences
 * before a mission scene is loaded, so that scene and mission belong together. The content is read
 * once and shared between the engines.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "game/services/service_hub.hpp"
#include "kits/ai/ai_motor.hpp"
#include "scenes/mission_scene.hpp"

using namespace salvo;

namespace {

std::shared_ptr<const content::ContentSet> contentSet() {
    // A function-local static: the first call reads the files, later calls return the same set.
    static auto set = [] {
        auto loaded = content::loadContentSet();
        return std::make_shared<const content::ContentSet>(std::move(loaded.value()));
    }();
    return set;
}

std::unique_ptr<Engine> bootedEngine() {
    setLogToStderr(false);
    auto e = std::make_unique<Engine>();
    e->subsystem<ServiceHub>();
    addMissionScenes(*e, contentSet());
    // The boot scene creates the PrefsManager and gets one frame before the engine is handed out,
    // so preferences written by a benchmark come after its start-up.
    e->scenes().add(kSplashScene, "Boot",
                    [](Engine& en) { en.createObject("PrefsManager").addComponent<PrefsManager>(); });
    e->loadScene(kSplashScene);
    e->step();
    return e;
}

}  // namespace

// Everything until the scene's first frame: building, waking, the navigation mesh, the first frame.
static void BM_LoadEnvironmentScene(benchmark::State& state) {
    int index = static_cast<int>(state.range(0));
    auto e = bootedEngine();
    // With three environment scenes this gives missions 31, 32 and 33 for dust, snow and subway.
    e->prefs().setInt(pref_keys::CurrentLevel,
                      index - kDustScene + 1 + kEnvironmentScenes * 10);  // a mission of that scene
    // Each pass replaces the scene left by the one before, so work done here to drop the old scene
    // is timed too.
    for (auto _ : state) {
        e->loadScene(index);
        e->step();
    }
}
BENCHMARK(BM_LoadEnvironmentScene)
    ->Arg(kDustScene)
    ->Arg(kSnowScene)
    ->Arg(kSubwayScene)
    ->Unit(benchmark::kMillisecond);

// One frame of the last mission with its enemies all alive and fighting.
static void BM_MissionFrameAtMostEnemies(benchmark::State& state) {
    auto e = bootedEngine();
    e->prefs().setInt(pref_keys::CurrentLevel, kMissionCount);
    e->loadScene(missionSceneIndex(kMissionCount));
    e->runSeconds(3.0);
    // Counted after the three-second warm-up and before the timed loop.
    state.counters["enemies"] = static_cast<double>(e->findAll<AIMotor>().size());
    for (auto _ : state) e->step();
}
BENCHMARK(BM_MissionFrameAtMostEnemies)->Unit(benchmark::kMicrosecond);
