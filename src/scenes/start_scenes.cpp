/*
 * Assembles the splash scene object by object and puts it and the menu scene into the engine's
 * scene table. Registration only hands over builder functions; a scene's objects are created when
 * its builder is run with an engine. The splash builder ties its widgets to one SplashManager,
 * which gets the slider, the consent panel and the privacy page's address as plain fields, and the
 * two button presses through operations bound by name.
 */
#include "scenes/start_scenes.hpp"

#include <string>

#include "scenes/hud_layout.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/widgets.hpp"

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "game/effects/alpha_flashing_text.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/prefs_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/device_check.hpp"
#include "game/services/splash_manager.hpp"
#include "game/services/web_pages.hpp"

namespace salvo {

namespace {

using scene_widgets::label;
using scene_widgets::widget;

Button* button(Engine& e, const std::string& name, SceneObject* parent, Component& target,
               const std::string& operation) {
    SceneObject& o = widget(e, name, parent);
    o.addComponent<Image>();
    auto* b = o.addComponent<Button>();
    // The operation is given as text, so the compiler cannot catch a name that no longer matches
    // one of the target's operations.
    b->bindOperation(target, operation);
    return b;
}

}  // namespace

void buildSplashScene(Engine& e) {
    // The store's first-run step comes first: everything below reads the values it writes.
    e.createObject("PrefsManager").addComponent<PrefsManager>();
    e.createObject(AdsManager::kTypeName).addComponent<AdsManager>();
    e.createObject("DeviceCheck").addComponent<DeviceCheck>();

    SceneObject& ctrl = e.createObject("SplashManager");
    auto* splash = ctrl.addComponent<SplashManager>();
    splash->privacyPolicyURL = loadWebPages().privacyPolicy;

    SceneObject& canvas = widget(e, "SplashCanvas", nullptr);
    canvas.addComponent<Canvas>();
    widget(e, "Logo", &canvas, {0, 200}).addComponent<Image>();

    SceneObject& bar = widget(e, "LoadingBar", &canvas, {0, -300});
    SceneObject& slider = widget(e, "LoadingSlider", &bar);
    splash->loadingSlider = slider.addComponent<Slider>();
    Text* prompt = label(e, "LoadingText", &bar, "Loading...");
    auto* flash = bar.addComponent<AlphaFlashingText>();
    flash->textList.push_back(TextAlpha{&prompt->object()});
    bar.setActive(false);

    // The start position is the manager's own constant, which keeps the builder and the code that
    // owns the panel on one value.
    SceneObject& panel = widget(e, "PrivacyPanel", &canvas, SplashManager::kPanelOffScreen);
    panel.addComponent<Image>();
    splash->privacyPanel = panel.getComponent<RectTransform>();
    label(e, "ConsentText", &panel,
          "We use your data to show ads and to improve the game. Please read and accept our privacy "
          "policy to continue.");
    button(e, "PolicyButton", &panel, *splash, "OnPressPrivacyButton");
    button(e, "AcceptButton", &panel, *splash, "PrivacyAccepted");
    // Layout comes last because it is handed the canvas with the bar and the panel already in it.
    layOutSplash(canvas);
}

void addStartScenes(Engine& engine, std::shared_ptr<const content::GunCatalogue> guns) {
    // The complete screen's Menu button opens the menu on its main screen.
    GameManager::clearFormLevelSelection = &MenuManager::clearFormLevelSelection;
    engine.scenes().add(kSplashScene, kSplashSceneName, buildSplashScene);
    // The builder keeps its own share of the catalogue, so the menu can be built after the caller
    // has dropped its pointer. The pointer must not be null, since it is dereferenced on each
    // build.
    engine.scenes().add(kMenuScene, std::string(kMenuSceneName),
                        [guns = std::move(guns)](Engine& e) { buildMenuScene(e, *guns); });
}

}  // namespace salvo
