// 1,000 running tweens advanced in one frame.
#include <benchmark/benchmark.h>

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {
namespace {

// Owns an engine with n objects, each running one endless tween chosen by i % 3, so 1000 objects
// give 334 moves, 333 fades and 333 scalings. The step that ends the constructor keeps first-frame
// work out of the timed loops.
struct Scene {
    Engine engine;
    explicit Scene(int n) {
        setLogToStderr(false);
        Tweens& tw = engine.subsystem<Tweens>();
        for (int i = 0; i < n; ++i) {
            auto& o = engine.createObject("w" + std::to_string(i));
            auto* rect = o.addComponent<RectTransform>();
            auto* img = o.addComponent<Image>();
            // Never finishing: every frame steps every tween.
            switch (i % 3) {
                case 0:
                    tw.anchorPos(*rect, {100, 200}, 1.0f).setLoops(-1, LoopType::Yoyo);
                    break;
                case 1:
                    // A loop count of -1 repeats forever, so the number of running tweens stays at
                    // n however many iterations are run.
                    tw.fade(*img, 0, 1.0f).setEase(Ease::InElastic).setLoops(-1);
                    break;
                case 2:
                    tw.scale(o, 2.0f, 1.0f).setEase(Ease::Flash).setLoops(-1, LoopType::Yoyo);
                    break;
            }
        }
        engine.step();
    }
};

// Calls the tween pass directly, leaving out the rest of the frame; BM_FrameWithRunningTweens
// times the same scene through a full step. ClobberMemory makes the compiler treat the values
// written by the pass as used.
void BM_TweenPass(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    Tweens& tw = s.engine.subsystem<Tweens>();
    for (auto _ : state) {
        tw.afterFrameStep();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPass)->Arg(1000);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    for (auto _ : state) s.engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

}  // namespace
}  // namespace salvo
