#pragma once
// The real menu scene, reached as the game reaches it: the splash brings the services up, then
// build index 1 loads. Helpers press buttons as a touch would and wait for transitions.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/system/pointer.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/service_hub.hpp"
#include "scenes/start_scenes.hpp"
#include "services/local_ads.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/gun_catalogue.hpp"

namespace salvo::testing {

class MenuTest : public EngineTest {
  protected:
    void SetUp() override {
        engine().subsystem<ServiceHub>();
        addStartScenes(engine(), testing::gunCatalogue());
        engine().loadScene(0);
        engine().runSeconds(0.5);
    }
    // Loads the menu with "PassedLevels" = passed (when given) and lets its start-up run.
    void openMenu(int passed = -1) {
        if (passed >= 0) engine().prefs().setInt(pref_keys::PassedLevels, passed);
        engine().loadScene(1);
        engine().runSeconds(1.0);
    }
    MenuManager& menu() { return *engine().findFirst<MenuManager>(); }
    MenuUIAninmation& ui() { return *engine().findFirst<MenuUIAninmation>(); }
    // Shown or hidden.
    SceneObject& find(const std::string& name) {
        for (auto& o : engine().objects())
            if (o->name() == name && !o->isDestroyPending()) return *o;
        ADD_FAILURE() << "no object " << name;
        throw std::runtime_error(name);
    }
    bool press(const std::string& button) {
        SceneObject* o = engine().findObject(button);
        Button* b = o ? o->getComponent<Button>() : nullptr;
        return b && b->press();
    }
    // Runs until the transition under way has unlocked the buttons (false after 10 s).
    bool settle() {
        for (int i = 0; i < 600; ++i) {
            engine().step();
            if (!ui().transitionRunning()) {
                engine().runSeconds(0.4);  // slides that go on after the unlock
                return true;
            }
        }
        return false;
    }
    bool go(const std::string& button) { return press(button) && settle(); }
    void touch() {
        engine().subsystem<Pointer>().press();
        engine().step();
        engine().subsystem<Pointer>().release();
        engine().step();
    }
    float alpha(const std::string& name) { return find(name).getComponent<Image>()->color.a; }
    Vec2 at(const std::string& name) { return find(name).getComponent<RectTransform>()->anchoredPosition; }
    int interstitialShows() {
        const LocalAdsService::UnitStats s = engine().subsystem<ServiceHub>().localAds()->stats(
            AdsManager::Instance()->adsSettings->testInterstitialAdID);
        return s.shows + s.ignoredShows;
    }
};

}  // namespace salvo::testing
