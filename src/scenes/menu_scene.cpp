/*
 * Builds the main menu in code: scene objects, widgets and the wiring between them. buildMenuScene
 * creates the manager and the animation component first and hands both to a MenuBuilder, whose
 * helpers make widgets and bind buttons to manager operations. Objects those two components work
 * with are stored in their fields as they are made, so order matters: the gun store reads the top
 * bar stored earlier, and the layout pass comes last. Gun and level entries are appended to lists
 * in loop order, so one index means the same gun or level across companion lists.
 */
#include "scenes/menu_scene.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/menu/purchase_able_item.hpp"
#include "game/menu/setting_panel.hpp"
#include "game/mission/level.hpp"
#include "game/player/gun_rotator.hpp"
#include "game/progress/missions.hpp"
#include "game/services/music_player.hpp"
#include "game/services/web_pages.hpp"
#include "scenes/hud_layout.hpp"
#include "scenes/widgets.hpp"

namespace salvo {

namespace {

// Carries the engine, the manager and the animation component through the build functions. It
// holds plain references, so it must not outlive them; here it is a local of buildMenuScene.
class MenuBuilder {
  public:
    MenuBuilder(Engine& e, MenuManager& m, MenuUIAninmation& ui) : e_(e), m_(m), ui_(ui) {}

    SceneObject& widget(const std::string& name, SceneObject* parent, Vec2 pos = {}) {
        return scene_widgets::widget(e_, name, parent, pos);
    }
    // Relies on scene_widgets::widget giving the object a RectTransform, since nothing in this
    // file adds one.
    RectTransform* rect(const std::string& name, SceneObject* parent, Vec2 pos = {}) {
        return widget(name, parent, pos).getComponent<RectTransform>();
    }
    Text* label(const std::string& name, SceneObject* parent, const std::string& text) {
        return scene_widgets::label(e_, name, parent, text);
    }
    // A button calling a MenuManager operation; `locked` puts it in the transition lock.
    Button* button(const std::string& name, SceneObject* parent, const std::string& operation,
                   bool locked = true) {
        // The operation is bound by its name as a string, so a misspelt name still compiles. An
        // empty name binds nothing and leaves onClick to the caller.
        SceneObject& o = widget(name, parent);
        o.addComponent<Image>();
        auto* b = o.addComponent<Button>();
        if (!operation.empty()) b->bindOperation(m_, operation);
        // Buttons made without this helper join the lock only if their builder adds them to this
        // list, as the gun strip does.
        if (locked) ui_.vulnerableButtons.emplace_back(b);
        return b;
    }
    // Starts hidden and is not shown here, so the caller has to keep the returned reference for
    // whoever shows it.
    SceneObject& popup(const std::string& name, SceneObject* parent, const std::string& text) {
        SceneObject& o = widget(name, parent);
        o.addComponent<Image>();
        label("Text", &o, text);
        o.setActive(false);
        return o;
    }

    Engine& e_;
    MenuManager& m_;
    MenuUIAninmation& ui_;
};

// Fills levelButtons and levelCards side by side, one entry per mission. Both lists start empty on
// a new menu, so mission n ends up at index n - 1: level 1 is entry 0.
void buildLevelList(MenuBuilder& b, SceneObject& canvas) {
    MenuManager& m = b.m_;
    MenuUIAninmation& ui = b.ui_;
    SceneObject& scroller = b.widget("LevelScroller", &canvas, {2400, 0});
    ui.levelScroller = scroller.getComponent<RectTransform>();
    m.levelSelectionScrollbar = b.widget("Scrollbar", &scroller).addComponent<Scrollbar>();
    SceneObject& content = b.widget("Content", &scroller);
    auto* scroll = scroller.addComponent<ScrollView>();
    scroll->scrollbar = m.levelSelectionScrollbar;
    // The cards must go under Content, the object the ScrollView is given to scroll, and not
    // directly under the scroller.
    scroll->content = content.getComponent<RectTransform>();
    Ref<MenuManager> menu(&m);
    for (int n = 1; n <= kMissionCount; ++n) {
        // Cards are created 320 units apart: level 1 at x = 0, level 2 at 320, level 5 at 1280.
        SceneObject& card =
            b.widget("Level" + std::to_string(n), &content, {static_cast<float>(n - 1) * 320.0f, 0});
        b.widget("Unlocked", &card).addComponent<Image>();
        SceneObject& locked = b.widget("Locked", &card);
        locked.addComponent<Image>();
        locked.setActive(false);  // the first level is laid out reached
        b.label("Status", &card, "");
        SceneObject& marker = b.widget("Current", &card);
        marker.addComponent<Image>();
        marker.setActive(false);
        card.addComponent<Image>();
        auto* press = card.addComponent<Button>();
        // Each card names its mission's environment scene, by the mission-to-scene rule.
        std::string scene(environmentSceneName(missionSceneIndex(n)));
        // scene and n are captured by value because both end with this pass of the loop. The scene
        // name is handed over first, so the manager has been given it when OnPressLevelCardButton
        // runs. If the reference yields no manager, the click does nothing.
        press->onClick.bind(m, [menu, scene, n] {
            if (MenuManager* mm = menu.get()) {
                mm->SceneNameFunction(scene);
                mm->OnPressLevelCardButton(n);
            }
        });
        // Level cards are kept in a list of their own and are not added to vulnerableButtons.
        ui.levelButtons.emplace_back(press);
        m.levelCards.emplace_back(card.getComponent<RectTransform>());
    }
    SceneObject& bottom = b.widget("LevelBottomBar", &canvas, {0, -150});
    ui.levelBottomBar = bottom.getComponent<RectTransform>();
    b.label("Title", &bottom, "Select Level");
}

// The gun store from the catalogue: one model, strip button and spec record per gun, in store
// order.
void buildGunStore(MenuBuilder& b, SceneObject& canvas, SceneObject& nav, SceneObject& bottom,
                   SceneObject& leftPanel, SceneObject& models, const content::GunCatalogue& catalogue) {
    Engine& e = b.e_;
    MenuManager& m = b.m_;
    Ref<MenuManager> menu(&m);
    // The field of view comes from GunRotator's constant, so changing it there also changes the
    // menu's starting view. The camera stands 3 units back on z, while the models sit at the local
    // origin of their root.
    SceneObject& cam = e.createObject("MenuCamera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>()->setFieldOfView(GunRotator::kNormalFov);
    cam.transform().setPosition({0, 0, -3});

    // The strip rides in and out with the screen's bottom bar.
    SceneObject& strip = b.widget("GunStrip", &bottom);
    m.weaponSelectionScrollbar = b.widget("GunStripScrollbar", &strip).addComponent<Scrollbar>();
    SceneObject& content = b.widget("Content", &strip);
    auto* scroll = strip.addComponent<ScrollView>();
    scroll->scrollbar = m.weaponSelectionScrollbar;
    scroll->content = content.getComponent<RectTransform>();
    // One frame serves the whole strip. It is a sibling of the gun buttons under Content, so its
    // position and theirs are in the same space.
    m.selectedGun = b.rect("SelectedGunFrame", &content);
    m.selectedGun->object().addComponent<Image>();
    // The caller must have set ui_.topbar by now; otherwise every rotator gets a null topBar.
    SceneObject* topBar = b.ui_.topbar ? &b.ui_.topbar->object() : nullptr;
    // Each pass appends one entry to purchaseable_Items, gun_Specs and weaponButtonPositions and
    // gives the same index to WeaponSelector. A pass that skipped one of these would shift all
    // later guns in that list. An empty catalogue adds no entries.
    for (size_t i = 0; i < catalogue.guns.size(); ++i) {
        const content::GunRecord& g = catalogue.guns[i];
        int n = static_cast<int>(i);
        SceneObject& model = e.createObject(g.gunName, &models);
        model.transform().setLocalPosition({0, 0, 0});
        model.addComponent<PurchaseAbleItem>()->item_Price = g.item_Price;
        model.addComponent<BoxCollider>()->setSize({1.2f, 0.4f, 0.2f});
        // With gravity on, the model would fall out of the camera's view.
        model.addComponent<RigidBody>()->setUseGravity(false);
        auto* rotator = model.addComponent<GunRotator>();
        rotator->buttons = &nav;
        rotator->topBar = topBar;
        // All models share one position, so only the first starts active; otherwise they would
        // overlap.
        model.setActive(i == 0);
        m.purchaseable_Items.emplace_back(model.getComponent<PurchaseAbleItem>());
        // Filled by position, so these values must stay in the order of the spec record's fields.
        m.gun_Specs.push_back({g.gunName, g.damage, g.fireRate, g.accuracy, g.range});

        // Strip buttons are created 160 units apart: gun 0 at x = 0, gun 3 at 480.
        SceneObject& button =
            b.widget("GunButton" + std::to_string(n), &content, {static_cast<float>(n) * 160.0f, 0});
        button.addComponent<Image>();
        SceneObject& lock = b.widget("Lock", &button);
        lock.addComponent<Image>();
        b.label("Price", &lock, "");
        auto* press = button.addComponent<Button>();
        press->onClick.bind(m, [menu, n] {
            if (MenuManager* mm = menu.get()) mm->WeaponSelector(n);
        });
        // This button is not made by the button helper, so it has to be put in the transition lock
        // here.
        b.ui_.vulnerableButtons.emplace_back(press);
        m.weaponButtonPositions.emplace_back(button.getComponent<RectTransform>());
    }
    m.gunNameText = b.label("GunName", &leftPanel, "");
    // The two arrays are paired by index: i = 2 builds AccuracyBar at y = -180 and stores it in
    // accuracyBar. Reordering only one of them would show a stat on the wrong bar.
    const char* bars[] = {"DamageBar", "FireRateBar", "AccuracyBar", "RangeBar"};
    Ref<Image>* fields[] = {&m.damageBar, &m.fireRateBar, &m.accuracyBar, &m.rangeBar};
    for (int i = 0; i < 4; ++i) {
        auto* bar =
            b.widget(bars[i], &leftPanel, {0, -60.0f * static_cast<float>(i + 1)}).addComponent<Image>();
        bar->type = Image::Type::Filled;
        *fields[i] = bar;
    }
    Button* buy = b.button("GunBuyButton", &bottom, "OnPressGunBuyButton");
    // The buy button starts hidden, while GunNextButton on the same bar is left active.
    buy->object().setActive(false);
    m.gunSelectionBuyButton = &buy->object();
    m.gunBuySound = AudioClip::make("GunBuy", 1.0f);
    SceneObject& fireworks = e.createObject("FireWorks");
    // The effect loops, so it does not end by itself once the object is activated.
    fireworks.addComponent<ParticleSystem>()->loop = true;
    fireworks.setActive(false);
    m.fireWorks = fireworks.getComponent<ParticleSystem>();
    (void)canvas;
}

// The settings overlay's switches and sensitivity slider.
void buildSettingPanel(MenuBuilder& b, SceneObject& panel) {
    // The switches bind to this SettingPanel and not to the MenuManager, so the button helper
    // cannot make them, and they stay out of the transition lock.
    auto* sp = panel.addComponent<SettingPanel>();
    sp->checkSprite = Sprite::make("Check");
    sp->UncheckSprite = Sprite::make("Uncheck");
    // The three arrays are read with one index: i = 2 makes ShootButton, keeps its image in
    // shootImage and binds OnPressShootButton. A new switch needs an entry in each array and a
    // higher loop limit.
    Ref<Image>* images[] = {&sp->soundImage, &sp->musicImage, &sp->shootImage, &sp->aimImage};
    const char* names[] = {"SoundButton", "MusicButton", "ShootButton", "AimButton"};
    const char* operations[] = {"OnPressSoundButton", "OnPressMusicButton", "OnPressShootButton",
                                "OnPressAimButton"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = b.widget(names[i], &panel);
        *images[i] = o.addComponent<Image>();
        o.addComponent<Button>()->bindOperation(*sp, operations[i]);
    }
    auto* slider = b.widget("SensitivitySlider", &panel).addComponent<Slider>();
    // Above 0: a sensitivity of 0 freezes the view.
    slider->minValue = 0.05f;
    slider->maxValue = 1.0f;
    sp->sensitvitySlider = slider;
}

}  // namespace

void buildMenuScene(Engine& e, const content::GunCatalogue& guns) {
    SceneObject& menuObj = e.createObject("MenuManager");
    // Both components must exist before the MenuBuilder, which takes references to them.
    auto* m = menuObj.addComponent<MenuManager>();
    auto* ui = menuObj.addComponent<MenuUIAninmation>();
    auto* click = menuObj.addComponent<AudioSource>();
    click->clip = AudioClip::make("Click", 0.2f);
    // The manager gets the same clip that the AudioSource on its object holds.
    m->clickSound = click->clip;
    m->webPages = loadWebPages();
    SceneObject& music = e.createObject("MusicPlayer");
    auto* musicSource = music.addComponent<AudioSource>();
    musicSource->clip = AudioClip::make("MenuMusic", 90.0f);
    musicSource->loop = true;
    music.addComponent<MusicPlayer>();

    MenuBuilder b(e, *m, *ui);
    SceneObject& canvas = b.widget("MenuCanvas", nullptr);
    canvas.addComponent<Canvas>();

    // Main.
    SceneObject& mainMenu = b.widget("MainMenu", &canvas);
    b.widget("MainBackground", &mainMenu).addComponent<Image>();
    ui->mainMenu = &mainMenu;
    // The logo and the bars hang on the canvas and not on MainMenu, so switching MainMenu off does
    // not take them along.
    SceneObject& logo = b.widget("Logo", &canvas, MenuUIAninmation::kLogoIn);
    b.widget("LogoImage", &logo).addComponent<Image>();
    SceneObject& intro = b.widget("LogoIntro", &logo);
    intro.addComponent<Image>()->sprite = Sprite::make("Salvo");
    auto* introTween = intro.addComponent<TweenComponent>();
    introTween->kind = TweenComponent::Kind::Fade;
    introTween->endFloat = 1.0f;
    introTween->duration = 0.5f;
    // The fade does not start by itself; something has to play it.
    introTween->autoPlay = false;
    ui->logo = &logo;
    SceneObject& bottom = b.widget("MainBottomBar", &canvas);
    ui->mainMenuBottomBar = bottom.getComponent<RectTransform>();
    b.button("PlayButton", &bottom, "OnClickNextButton");
    b.button("SettingsButton", &bottom, "OnPressSettingsButton");
    // These three pass false and so stay out of the transition lock, unlike Play and Settings.
    b.button("RateButton", &bottom, "OnPressRateUSButton", false);
    b.button("MoreGamesButton", &bottom, "OnPressMoreGames", false);
    b.button("PrivacyLinkButton", &bottom, "OnPressPrivacyButton", false);
    SceneObject& top = b.widget("TopBar", &canvas);
    ui->topbar = top.getComponent<RectTransform>();
    m->coinsText = b.label("Coins", &top, "0");
    Button* quit = b.button("QuitButton", &top, "OnPressQuitButton");
    Button* back = b.button("BackButton", &top, "OnPressBackButton");
    back->object().setActive(false);
    // Both components refer to the same two objects, so a change made through one is seen by the
    // other. At the start quit is active and back is not.
    ui->quitButton = m->quitButton = &quit->object();
    ui->backButton = m->backButton = &back->object();
    SceneObject& watch = b.widget("WatchVideoButton", &canvas, {119, 0});
    // Assembled without the button helper, so this button is not in the transition lock.
    ui->watchvideoButton = watch.getComponent<RectTransform>();
    watch.addComponent<Image>();
    watch.addComponent<Button>()->bindOperation(*m, "OnPressCoinsVideoADButton");
    SceneObject& particles = e.createObject("MenuParticles");
    particles.addComponent<ParticleSystem>()->loop = true;
    ui->menuParticleEffect = &particles;

    // Gun.
    SceneObject& gun = b.widget("GunSelection", &canvas);
    // Alpha 0: the background is active but starts fully transparent.
    b.widget("GunBackground", &gun).addComponent<Image>()->color = Color(1, 1, 1, 0);
    ui->gunSelection = &gun;
    SceneObject& stats = b.widget("GunStatsPanel", &gun);
    stats.addComponent<Image>();
    stats.setActive(false);
    ui->gunStatsPanel = &stats;
    SceneObject& nav = b.widget("GunNavButtons", &canvas, {1920, 0});
    ui->gunSelectionNavButtons = nav.getComponent<RectTransform>();
    Ref<MenuManager> menu(m);
    // Closures are used here because ShopItems_Navigation takes a direction as its argument.
    b.button("PreviousGunButton", &nav, "")->onClick.bind(*m, [menu] {
        if (MenuManager* mm = menu.get()) mm->ShopItems_Navigation("Left");
    });
    b.button("NextGunButton", &nav, "")->onClick.bind(*m, [menu] {
        if (MenuManager* mm = menu.get()) mm->ShopItems_Navigation("Right");
    });
    SceneObject& gunBottom = b.widget("GunBottomBar", &canvas, {0, -200});
    ui->gunSelectionBottomBar = gunBottom.getComponent<RectTransform>();
    m->gunSelectionNextButton =
        &b.button("GunNextButton", &gunBottom, "OnClickGunSelectionNextButton")->object();
    ui->gunSelectionLeftPanel = b.rect("GunLeftPanel", &canvas, {-300, 0});
    // The models are scene objects outside the canvas, so the layout pass is not handed them.
    // Their root starts inactive, which keeps the first gun, active on its own, from showing
    // before the root is switched on.
    SceneObject& models = e.createObject("GunModels");
    models.setActive(false);
    ui->gunModels = &models;
    // Must come after the navigation buttons, the bottom bar, the left panel and ui->topbar, all
    // of which it uses.
    buildGunStore(b, canvas, nav, gunBottom, ui->gunSelectionLeftPanel->object(), models, guns);

    // Mode.
    SceneObject& modeBg = b.widget("ModeBackground", &canvas);
    modeBg.addComponent<Image>();
    modeBg.setActive(false);
    ui->modeBackground = &modeBg;
    Ref<RectTransform>* modes[] = {&ui->mode1Button, &ui->mode2Button, &ui->mode3Button};
    // The buttons are named from i + 1, so mode3Button belongs to i = 2. All three start at x =
    // 2800 and stay out of the transition lock.
    for (int i = 0; i < 3; ++i) {
        Button* mb = b.button("Mode" + std::to_string(i + 1) + "Button", &canvas,
                              i == 2 ? "OnPressModeAdButton" : "", false);
        mb->object().getComponent<RectTransform>()->anchoredPosition = {2800, 0};
        *modes[i] = mb->object().getComponent<RectTransform>();
    }
    SceneObject& modeBottom = b.widget("ModeBottomBar", &canvas, {0, -150});
    ui->modeSelectBottomBar = modeBottom.getComponent<RectTransform>();
    b.button("ModeNextButton", &modeBottom, "OnClickModeSelectionNextButton");

    // Level.
    buildLevelList(b, canvas);

    // Overlays, pop-ups and the loading overlay.
    SceneObject& quitPanel = b.widget("QuitPanel", &canvas, MenuUIAninmation::kPanelAway);
    // The quit, settings and privacy panels stay active and start at kPanelAway, so they appear by
    // being moved. The pop-ups and the loading screen start inactive instead and have to be
    // activated.
    ui->quitPanel = quitPanel.getComponent<RectTransform>();
    b.label("Question", &quitPanel, "Do you want to quit?");
    b.button("YesButton", &quitPanel, "OnPressYesButton");
    b.button("NoButton", &quitPanel, "OnPressNOButton");
    SceneObject& settingsPanel = b.widget("SettingsPanel", &canvas, MenuUIAninmation::kPanelAway);
    ui->settingPanel = settingsPanel.getComponent<RectTransform>();
    b.button("OKButton", &settingsPanel, "OnPressSettingsOK");
    buildSettingPanel(b, settingsPanel);
    SceneObject& privacy = b.widget("PrivacyPanel", &canvas, MenuUIAninmation::kPanelAway);
    ui->privacyPanel = privacy.getComponent<RectTransform>();
    b.button("AcceptButton", &privacy, "OnPressPrivacyAcceptButton", false);
    b.button("PolicyButton", &privacy, "OnPressPrivacyButton", false);
    ui->notEnoughCoins = &b.popup("NotEnoughCoins", &canvas, "Not enough coins");
    ui->coinsCongratsPanel = &b.popup("CoinsAdded", &canvas, "1000 coins added");
    ui->noVideoAvailable = &b.popup("NoVideoAvailable", &canvas, "No video available");
    SceneObject& loading = b.widget("LoadingScreen", &canvas);
    loading.addComponent<Image>();
    ui->loadingSlider = b.widget("LoadingSlider", &loading).addComponent<Slider>();
    loading.setActive(false);
    ui->loadingScreen = &loading;
    // Runs last because it is handed only the canvas: the widgets it lays out must already be
    // under it.
    layOutMenu(canvas);
}

}  // namespace salvo
