// Frames per second of a mission played by the bot, boot and scene loads included.
//
// The campaign's wall time is measured by the command itself, which prints game time, frames,
// wall time and frames per second in its summary:
//   ./build/default/app/salvo play --campaign --store "$(mktemp -u)" --seed 1 --quiet
#include <benchmark/benchmark.h>

#include <cstdio>

#include "runner/runner.hpp"

namespace {

using salvo::runner::RunOptions;
using salvo::runner::runPlay;

// Mission 1 (with its intro) from a fresh in-memory store, played to its complete screen.
void BM_MissionPlayed(benchmark::State& state) {
    std::FILE* sink = std::tmpfile();
    long frames = 0;
    double wall = 0;
    for (auto _ : state) {
        RunOptions o;
        o.missions = 1;
        o.out = o.err = sink;
        auto s = runPlay(o);
        if (!s.error.empty()) state.SkipWithError(s.error.c_str());
        frames += s.frames;
        wall += s.wallSeconds;
    }
    std::fclose(sink);
    state.counters["frames_per_second"] = wall > 0 ? static_cast<double>(frames) / wall : 0.0;
    state.counters["frames_per_mission"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MissionPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
