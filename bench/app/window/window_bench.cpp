// The window's draw of one frame of the first mission in play (after its intro), 1280 x 720, in
// whatever OpenGL the display has (under Xvfb: Mesa's software renderer). Reading the scene's
// records is measured on its own.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/engine.hpp"
#include "game/mission/game_manager.hpp"
#include "runner/runner.hpp"
#include "window/scene_view.hpp"
#include "window/ui_view.hpp"
#include "window/window_host.hpp"

namespace {

using namespace salvo;

// Plays into the first mission and runs `measure` on the first frame of play.
void onMissionFrame(benchmark::State& state,
                    const std::function<void(window::WindowHost&, Engine&)>& measure) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("salvo-window-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    window::WindowOptions w;
    w.hidden = true;
    w.frames = 60 * 60;
    window::WindowHost* hostPtr = nullptr;
    bool done = false;
    w.onFrame = [&](Engine& e, long) {
        GameManager* gm = GameManager::instance.get();
        if (done || !gm || (gm->cutScene && gm->cutScene->activeInHierarchy()) ||
            e.time().timeSinceLevelLoad() < 1.0)
            return;
        measure(*hostPtr, e);
        done = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    window::WindowHost host(w);
    hostPtr = &host;
    if (!host.open()) {
        state.SkipWithError(host.error().c_str());
    } else {
        runner::RunOptions o;
        o.storePath = (dir / "prefs.sqlite").string();
        o.quiet = true;
        o.host = &host;
        o.botPlays = false;
        o.botToMission = true;
        std::FILE* sink = std::tmpfile();
        o.out = sink;
        runner::runPlay(o);
        if (sink) std::fclose(sink);
        if (!done) state.SkipWithError("the mission never came to play");
    }
    std::filesystem::remove_all(dir);
}

void BM_DrawMissionFrame(benchmark::State& state) {
    onMissionFrame(state, [&](window::WindowHost& host, Engine& e) {
        for (auto _ : state) host.drawFrame(e);
        state.counters["shapes"] = static_cast<double>(window::viewScene(e).shapes.size());
    });
}
BENCHMARK(BM_DrawMissionFrame)->Unit(benchmark::kMillisecond);

void BM_ReadMissionRecords(benchmark::State& state) {
    onMissionFrame(state, [&](window::WindowHost&, Engine& e) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(window::viewScene(e));
            benchmark::DoNotOptimize(window::viewUi(e, 1280, 720));
        }
    });
}
BENCHMARK(BM_ReadMissionRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
