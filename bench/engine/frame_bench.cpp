/*
 * Times whole engine steps over 1,000 objects that carry one component each, either a per-frame
 * callback or a routine waiting for the next frame. One template builds and loads the scene for
 * both cases. A step is run before the timed loop, so work done only in the first frame stays out
 * of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"

using namespace salvo;

namespace {

struct Spinner : Component {
    float angle = 0;
    void frameStep() override { angle += engine().time().deltaTime(); }
};

struct Waiter : Component {
    int resumed = 0;
    // Never finishes, so each object keeps a suspended routine to resume for as long as the
    // benchmark runs.
    Routine loop() {
        for (;;) {
            co_await NextFrame{};
            ++resumed;
        }
    }
    void start() override { startRoutine(loop()); }
};

template <class C>
void frameWith1000(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    engine.scenes().add(0, "Bench", [](Engine& e) {
        for (int i = 0; i < 1000; ++i) e.createObject("o").addComponent<C>();
    });
    engine.loadScene(0);
    engine.step();
    for (auto _ : state) engine.step();
    // Counts components rather than frames, which makes the rate comparable per component.
    state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

// One frame with 1,000 components that each have a frame step.
static void BM_FrameWith1000FrameSteps(benchmark::State& s) {
    frameWith1000<Spinner>(s);
}
BENCHMARK(BM_FrameWith1000FrameSteps);

// One frame that resumes 1,000 waiting routines.
static void BM_FrameResuming1000Routines(benchmark::State& s) {
    frameWith1000<Waiter>(s);
}
BENCHMARK(BM_FrameResuming1000Routines);
