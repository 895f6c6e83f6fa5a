// One frame of the real menu scene while a screen transition plays, against the floor of a menu
// frame with nothing moving.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/services/service_hub.hpp"
#include "scenes/start_scenes.hpp"

namespace salvo {
namespace {

std::shared_ptr<const content::GunCatalogue> benchGuns() {
    auto loaded = content::loadGunCatalogue("guns.json", content::contentRoot());
    return std::make_shared<const content::GunCatalogue>(loaded ? loaded.value() : content::GunCatalogue{});
}

struct Menu {
    Engine engine;
    Menu() {
        setLogToStderr(false);
        engine.subsystem<ServiceHub>();
        addStartScenes(engine, benchGuns());
        engine.loadScene(0);
        engine.runSeconds(0.5);
        engine.loadScene(1);
        engine.runSeconds(1.5);
        ui = engine.findFirst<MenuUIAninmation>();
        menu = engine.findFirst<MenuManager>();
    }
    MenuUIAninmation* ui = nullptr;
    MenuManager* menu = nullptr;
};

void BM_MenuFrameIdle(benchmark::State& state) {
    Menu m;
    for (auto _ : state) m.engine.step();
}
BENCHMARK(BM_MenuFrameIdle);

// Walks Gun → Mode and back again, over and over; only frames with a transition playing count.
void BM_MenuFrameDuringTransition(benchmark::State& state) {
    Menu m;
    m.menu->OnClickNextButton();
    bool forward = true;
    for (auto _ : state) {
        if (!m.ui->transitionRunning()) {
            state.PauseTiming();
            if (m.ui->screenName == ScreenName::Mode) forward = false;
            if (m.ui->screenName == ScreenName::Gun) forward = true;
            if (forward)
                m.menu->OnClickGunSelectionNextButton();
            else
                m.menu->OnPressBackButton();
            state.ResumeTiming();
        }
        m.engine.step();
    }
}
BENCHMARK(BM_MenuFrameDuringTransition);

}  // namespace
}  // namespace salvo
