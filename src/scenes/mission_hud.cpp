/*
 * Builds the mission's interface as two separate trees, "HUD" and "Screens", and stores in the
 * mission controller the objects, texts and images it works with later. Presses travel the other
 * way, through closures that call the controller, the player's input component or the pause
 * settings. The order of the steps matters because later ones read what earlier ones stored: the
 * pause settings copy the check sprites, the footsteps take the crosshair, and the pause screen
 * binds a button that sits on the HUD. The result, pause and loading screens start inactive, and
 * layout comes last, once both trees are complete.
 */
#include "scenes/mission_hud.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/ui/widgets.hpp"
#include "game/effects/alpha_flashing_text.hpp"
#include "game/effects/auto_deactive.hpp"
#include "game/mission/game_manager.hpp"
#include "game/mission/loading_game_play.hpp"
#include "game/mission/pause_settings.hpp"
#include "game/player/cross_hair_animator.hpp"
#include "game/player/input_control.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/shooter/footsteps.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/touch/touch_button.hpp"
#include "scenes/hud_layout.hpp"
#include "scenes/widgets.hpp"

namespace salvo {

namespace {

using scene_widgets::label;
using scene_widgets::widget;

// A user-interface button that calls `fn` on the mission controller when pressed.
Button* button(Engine& e, const std::string& name, SceneObject* parent, GameManager& gm,
               std::function<void()> fn) {
    SceneObject& o = widget(e, name, parent);
    // Callers fetch this image back from the returned button's object, as the two toggles and the
    // pause settings do, so it has to be added here.
    o.addComponent<Image>();
    auto* b = o.addComponent<Button>();
    b->onClick.bind(gm, std::move(fn));
    return b;
}

// An on-screen touch button holding a named input.
TouchButton* touchButton(Engine& e, const std::string& name, SceneObject* parent, const std::string& input) {
    SceneObject& o = widget(e, name, parent);
    o.addComponent<Image>();
    auto* b = o.addComponent<TouchButton>();
    b->buttonName = input;
    return b;
}

// Makes Star1 to Star3, all hidden, and returns them in that order, so index 0 is Star1. Both
// result screens keep their own set on the controller.
std::array<ObjectRef, 3> stars(Engine& e, SceneObject* parent) {
    std::array<ObjectRef, 3> out;
    for (int i = 0; i < 3; ++i) {
        SceneObject& s = widget(e, "Star" + std::to_string(i + 1), parent);
        s.addComponent<Image>();
        s.setActive(false);
        out[static_cast<size_t>(i)] = &s;
    }
    return out;
}

}  // namespace

namespace {

// The touch controls under a faded group: fire, zoom, weapon, grenade, reload, jump, the toggles and
// the pause button's object, which is returned.
SceneObject& buildTouchControls(Engine& e, GameManager& gm, SceneObject& hud, InputControl* input) {
    SceneObject& controls = widget(e, "Controls", &hud);
    controls.addComponent<CanvasGroup>();
    SceneObject& panel = widget(e, "GamePlayPanel", &controls);
    // The canvas group sits on the outer object, while the controller gets the inner panel.
    // Deactivating the panel takes all the touch controls with it and leaves the group's object
    // active.
    gm.gamePlayPanel = &panel;
    for (const char* name : {"FireButton", "FireButtonLeft"}) {
        TouchButton* fire = touchButton(e, name, &panel, "");
        // The two fire buttons share these handlers and call the input component directly on press
        // and on release; the other touch buttons here only carry an input name.
        fire->onPress.bind(*input, [input] { input->FireButtonPress(); });
        fire->onRelease.bind(*input, [input] { input->FireButtonUnPressed(); });
        gm.fireButton.emplace_back(&fire->object());
    }
    TouchButton* zoom = touchButton(e, "ZoomButton", &panel, "Zoom");
    SceneObject& frame = widget(e, "Frame", &zoom->object());
    widget(e, "Icon", &frame).addComponent<Image>();
    gm.zoomButton = &zoom->object();
    gm.nextGun = &touchButton(e, "NextGunButton", &panel, "Select Next Weapon")->object();
    gm.grenadeButton = &touchButton(e, "GrenadeButton", &panel, "Throw Grenade")->object();
    touchButton(e, "ReloadButton", &panel, "Reload");
    touchButton(e, "JumpButton", &panel, "Jump");
    Button* autoFire = button(e, "AutoFireToggle", &panel, gm, [&gm] { gm.ToggleAutoFire(); });
    gm.shootImage = autoFire->object().getComponent<Image>();
    Button* autoAim = button(e, "AutoAimToggle", &panel, gm, [&gm] { gm.ToggleAutoAim(); });
    gm.aimImage = autoAim->object().getComponent<Image>();
    // With the other in-play controls: inert during the intro, gone in the kill shot and on death.
    SceneObject& pauseButton = widget(e, "PauseButton", &panel);
    return pauseButton;
}

// The radar hangs directly under the HUD, beside the touch controls and not inside their panel, so
// hiding that panel leaves it showing.
void buildRadar(Engine& e, GameManager& gm, SceneObject& hud) {
    SceneObject& radar = widget(e, "RadarPanel", &hud);
    radar.addComponent<CanvasGroup>();
    radar.addComponent<HudNavigation>();
    gm.radarPanel = &radar;
}

// The player HUD; its tenth child is the intro overlay.
void buildPlayerPanel(Engine& e, GameManager& gm, SceneObject& hud) {
    // The number of direct children matters here, because the intro overlay is expected at a fixed
    // index. New elements belong before the spacer loop further down.
    SceneObject& fps = widget(e, "FPSUIPanel", &hud);
    fps.addComponent<CanvasGroup>();
    gm.fpsUIPanel = &fps;
    gm.enemyCountText = label(e, "EnemyCount", &fps, "0 / 0");
    gm.grenadeText = label(e, "GrenadeCount", &fps, "4");
    gm.testLevelText = label(e, "LevelLabel", &fps);
    // The mission's number shows for a moment when play begins.
    auto* levelNotice = gm.testLevelText->object().addComponent<AutoDeactive>();
    levelNotice->AutoDeactiveTime = 3.0f;
    levelNotice->AutoDeactived = true;
    SceneObject& banner = widget(e, "HeadShotBanner", &fps, {0, 50});
    banner.addComponent<Image>();
    banner.setActive(false);
    gm.headShot = banner.getComponent<RectTransform>();
    SceneObject& reload = widget(e, "ReloadImage", &fps);
    SceneObject& spinner = widget(e, "Spinner", &reload);
    spinner.addComponent<Image>();
    auto* spin = spinner.addComponent<TweenComponent>();
    spin->kind = TweenComponent::Kind::LocalRotateZ;
    // A full turn ends at the angle it began from, so one loop runs into the next without a jump.
    // The spinner is a child of the reload object, so it is shown and hidden with it.
    spin->endFloat = -360.0f;
    spin->duration = 1.0f;
    spin->loops = -1;
    reload.setActive(false);
    gm.reloadImage = &reload;
    SceneObject& cross = widget(e, "CrossHair", &fps);
    gm.crossHairCG = cross.addComponent<CanvasGroup>();
    cross.addComponent<Image>();
    gm.crossHair = &cross;
    // Four arms at rest (closed); the footstep component opens them while the player walks.
    auto* arms = cross.addComponent<CrossHairAnimator>();
    // Makes one arm under the crosshair and returns its RectTransform, which is what the animator
    // holds. The arms are no raycast targets, so they don't catch touches meant for something
    // else.
    auto arm = [&](const char* name, Vec2 at) {
        SceneObject& a = widget(e, name, &cross, at);
        a.addComponent<Image>()->raycastTarget = false;
        return a.getComponent<RectTransform>();
    };
    // The offsets come from the animator's own constant, so a change to kClosed moves the starting
    // places too. Up is positive y and right is positive x.
    arms->up = arm("Up", {0, CrossHairAnimator::kClosed});
    arms->down = arm("Down", {0, -CrossHairAnimator::kClosed});
    arms->left = arm("Left", {-CrossHairAnimator::kClosed, 0});
    arms->right = arm("Right", {CrossHairAnimator::kClosed, 0});
    SceneObject& damage = widget(e, "DamageCanvas", &fps);
    // Full red with zero alpha: the image is active from the start but can't be seen until its
    // alpha is raised.
    damage.addComponent<Image>()->color = Color(1, 0, 0, 0);
    gm.damageCanvas = &damage;
    // Pads the panel so that the overlay made next lands exactly at index kIntroOverlayChild.
    // Seven children come before it: three labels, the banner, the reload image, the crosshair and
    // the damage image. For a tenth child, index 9, the loop therefore adds Spacer7 and Spacer8.
    // One more element above simply replaces a spacer, but more than nine would push the overlay
    // past its index.
    for (int i = static_cast<int>(fps.childCount()); i < GameManager::kIntroOverlayChild; ++i)
        widget(e, "Spacer" + std::to_string(i), &fps);
    SceneObject& intro = widget(e, "IntroOverlay", &fps);
    auto* introImage = intro.addComponent<Image>();
    introImage->color = Color::black();
    introImage->raycastTarget = false;
    auto* introTween = intro.addComponent<TweenComponent>();
    introTween->kind = TweenComponent::Kind::Fade;
    introTween->endFloat = 0.0f;
    introTween->duration = 1.5f;
    // The fade neither starts by itself nor is enabled yet, so the view stays black until other
    // code enables and plays it; the alpha then goes to 0 over the duration.
    introTween->autoPlay = false;
    introTween->setEnabled(false);
}

// The complete, failed and no-video screens.
void buildResultScreens(Engine& e, GameManager& gm, SceneObject& screens) {
    SceneObject& complete = widget(e, "LevelComplete", &screens);
    // Both result screens use the same child names, such as HeadShots and Star1, so the controller
    // tells them apart by the separate fields filled here and not by name.
    gm.completeHeadShots = label(e, "HeadShots", &complete);
    gm.completeTotalKill = label(e, "Kills", &complete);
    gm.completeTotalCoins = label(e, "Coins", &complete);
    gm.completeStars = stars(e, &complete);
    button(e, "NextButton", &complete, gm, [&gm] { gm.OnPressCompleteNextButton(); });
    button(e, "RestartButton", &complete, gm, [&gm] { gm.OnPressCompleteRestartButton(); });
    button(e, "MenuButton", &complete, gm, [&gm] { gm.OnPressCompleteMenuButton(); });
    complete.setActive(false);
    gm.levelComplete = &complete;

    SceneObject& failedScreen = widget(e, "LevelFailed", &screens);
    gm.failHeadShots = label(e, "HeadShots", &failedScreen);
    gm.failTotalKill = label(e, "Kills", &failedScreen);
    gm.failTotalCoins = label(e, "Coins", &failedScreen);
    gm.failStars = stars(e, &failedScreen);
    // The pause screen uses the same two handlers for restart and menu. False marks a press on the
    // failed screen, true one on the pause screen.
    button(e, "RestartButton", &failedScreen, gm, [&gm] { gm.OnPressFailedRestartButton(false); });
    button(e, "MenuButton", &failedScreen, gm, [&gm] { gm.OnPressFailedMenuButton(false); });
    button(e, "SkipButton", &failedScreen, gm, [&gm] { gm.OnPressFailedStoreButton(); });
    failedScreen.setActive(false);
    gm.levelFailed = &failedScreen;

    SceneObject& noVideo = widget(e, "NoVideoAvailable", &screens);
    label(e, "Text", &noVideo, "No video available");
    noVideo.setActive(false);
    gm.noVideoAvailable = &noVideo;
}

// The pause screen and its settings panel; the HUD's pause button opens it.
void buildPauseScreen(Engine& e, GameManager& gm, SceneObject& screens, Button& pauseClick) {
    SceneObject& pause = widget(e, "PauseScreen", &screens);
    // The closures hold this reference and test it for null, so a press that comes after the pause
    // screen is gone still reaches the controller without touching a dead object.
    ObjectRef pauseRef(&pause);
    // Resume hides the screen first and then tells the controller; the pause button does it in the
    // opposite order.
    button(e, "ResumeButton", &pause, gm, [&gm, pauseRef] {
        if (SceneObject* p = pauseRef.get()) p->setActive(false);
        gm.OnPressPauseNext();
    });
    button(e, "RestartButton", &pause, gm, [&gm] { gm.OnPressFailedRestartButton(true); });
    button(e, "MenuButton", &pause, gm, [&gm] { gm.OnPressFailedMenuButton(true); });
    SceneObject& settings = widget(e, "SettingsPanel", &pause);
    auto* ps = settings.addComponent<PauseSettings>();
    // The sprites are copied at this moment, so buildMissionHud must have made them before it
    // builds this screen.
    ps->checkSprite = gm.checkSprite;
    ps->UncheckSprite = gm.UncheckSprite;
    // The handler is bound with the controller but calls the settings component. Its raw pointer
    // stays within one subtree, since the button is a child of the panel that owns the component.
    ps->soundImage = button(e, "SoundButton", &settings, gm, [ps] { ps->OnPressSoundButton(); })
                         ->object()
                         .getComponent<Image>();
    ps->shootImage = button(e, "ShootButton", &settings, gm, [ps] { ps->OnPressShootButton(); })
                         ->object()
                         .getComponent<Image>();
    ps->aimImage = button(e, "AimButton", &settings, gm, [ps] { ps->OnPressAimButton(); })
                       ->object()
                       .getComponent<Image>();
    SceneObject& slider = widget(e, "SensitivitySlider", &settings);
    ps->sensitvitySlider = slider.addComponent<Slider>();
    pause.setActive(false);
    pauseClick.onClick.bind(gm, [&gm, pauseRef] {
        gm.OnPressPauseButton();
        if (SceneObject* p = pauseRef.get()) p->setActive(true);
    });
}

// The flashing text and the progress component sit on the very object the controller receives, so
// activating that one object switches on the bar, the prompt and both behaviours together.
void buildLoadingScreen(Engine& e, GameManager& gm, SceneObject& screens) {
    SceneObject& loading = widget(e, "LoadingImage", &screens);
    SceneObject& bar = widget(e, "LoadingBar", &loading);
    Text* loadingPrompt = label(e, "LoadingText", &loading, "Loading...");
    loading.addComponent<AlphaFlashingText>()->textList.push_back(TextAlpha{&loadingPrompt->object()});
    auto* loadingSlider = bar.addComponent<Slider>();
    loading.addComponent<LoadingGamePlay>()->loadingSlider = loadingSlider;
    loading.setActive(false);
    gm.loadingImage = &loading;
}

}  // namespace

// The parts are built in this order; it is the order their components step in.
void buildMissionHud(Engine& e, GameManager& gm, const PlayerRigParts& rig) {
    gm.checkSprite = Sprite::make("Check");
    gm.UncheckSprite = Sprite::make("Uncheck");
    // The fire buttons bind to this component, so the player in the rig must already have an
    // InputControl when the HUD is built.
    InputControl* input = rig.player->getComponent<InputControl>();

    SceneObject& hud = widget(e, "HUD", nullptr);
    hud.addComponent<Canvas>();
    // The controller gets the HUD's root only. The screens hang from a second root, so they can
    // still be shown while this one is switched off.
    gm.uiCnavas = &hud;
    SceneObject& pauseButton = buildTouchControls(e, gm, hud, input);
    buildRadar(e, gm, hud);
    buildPlayerPanel(e, gm, hud);
    // The footstep component opens and closes the crosshair's arms.
    if (auto* steps = rig.weapons->getComponent<Footsteps>())
        steps->crosshair = gm.crossHair->getComponent<CrossHairAnimator>();
    // The button's object was created with the touch controls, but its components are added only
    // now, so they step after those of the radar and the player panel. They must exist before the
    // pause screen is built, which binds the click.
    pauseButton.addComponent<Image>();
    auto* pauseClick = pauseButton.addComponent<Button>();

    // Screens above the HUD.
    SceneObject& screens = widget(e, "Screens", nullptr);
    screens.addComponent<Canvas>()->sortingOrder = 10;
    buildResultScreens(e, gm, screens);
    buildPauseScreen(e, gm, screens, *pauseClick);
    buildLoadingScreen(e, gm, screens);
    // Takes both roots once their children exist; a widget added after this call would miss the
    // layout.
    layOutMissionHud(hud, screens);
}

}  // namespace salvo
