/*
 * Moves the menu from screen to screen. An Out method slides the current screen away, and
 * callbacks chained through after() start the next screen's IN step, which ends by unlocking the
 * buttons. running_ spans that whole path, and MenuManager reads it to drop presses made
 * meanwhile. A missing object gives a null tween, whose follow-up runs at once, so an incomplete
 * scene still gets through the chain. screenName decides where Back leads, and settings decides
 * which panel follows Main.
 */
#include "game/menu/menu_ui_aninmation.hpp"

#include "engine/engine.hpp"
#include "engine/system/application.hpp"
#include "engine/system/pointer.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/setting_panel.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/device_check.hpp"

namespace salvo {

namespace {

void setActive(const ObjectRef& o, bool on) {
    if (SceneObject* s = o.get()) s->setActive(on);
}

// Null for a missing image, which after() treats as a fade already finished.
Tween* fadeTo(Engine& e, Image* image, float alpha, float seconds) {
    if (!image) return nullptr;
    return &e.subsystem<Tweens>().fade(*image, alpha, seconds).setEase(Ease::Linear);
}

}  // namespace

MenuUIAninmation::MenuUIAninmation() {
    defineOperation("MainPanelIN", [this] { MainPanelIN(); });
    defineOperation("BackButtonPressed", [this] { BackButtonPressed(); });
    defineOperation("QuitPanelOut", [this] { QuitPanelOut(); });
    defineOperation("SettingsOKPressed", [this] { SettingsOKPressed(); });
    defineOperation("PrivacyAccepted", [this] { PrivacyAccepted(); });
    defineOperation("LoadNextScene", [this] { LoadNextScene(); });
    defineOperation("QuitButtonPressed", [this] { QuitButtonPressed(); });
    defineOperation("SettingsButtonPressed", [this] { SettingsButtonPressed(); });
}

void MenuUIAninmation::start() {
    startRoutine(startUp());
}

Routine MenuUIAninmation::startUp() {
    // MainPanelIN() makes the same test, so the particles stay off on low devices when Main comes
    // back.
    if (DeviceCheck::isLowDevice()) setActive(menuParticleEffect, false);
    engine().subsystem<Application>().sleepTimeout = Application::kNeverSleep;
    // With auto-kill off, tweens made from here on are kept after they finish unless they are set
    // otherwise.
    engine().subsystem<Tweens>().defaultAutoKill = false;
    menuManager = getComponent<MenuManager>();
    // The time scale belongs to the engine, not to this scene, so it is set before the first timed
    // wait instead of being assumed.
    engine().time().timeScale = 1.0f;
    co_await WaitSeconds{0.5f};
    playLogoIntro();
    co_await WaitRealSeconds{0.4f};
}

// A press anywhere closes the gun stats and the coin warning, whatever it lands on.
void MenuUIAninmation::frameStep() {
    if (!engine().subsystem<Pointer>().getButtonDown(0)) return;
    if (SceneObject* stats = gunStatsPanel.get(); stats && stats->activeInHierarchy())
        stats->setActive(false);
    // The active test keeps ordinary presses from starting the pop-up's scale tween on a hidden
    // panel.
    if (SceneObject* coins = notEnoughCoins.get(); coins && coins->activeInHierarchy())
        ShowNotEnoughCoins(false);
}

// ---- tween helpers ----

Tween* MenuUIAninmation::slide(const Ref<RectTransform>& rect, Vec2 to) {
    RectTransform* r = rect.get();
    if (!r) return nullptr;
    return &engine().subsystem<Tweens>().anchorPos(*r, to, kSlideSeconds).setEase(Ease::Linear);
}

// Moves y alone and leaves x where it is, unlike slide(), which sets both.
Tween* MenuUIAninmation::slideY(const Ref<RectTransform>& rect, float y) {
    RectTransform* r = rect.get();
    if (!r) return nullptr;
    return &engine().subsystem<Tweens>().anchorPosY(*r, y, kSlideSeconds).setEase(Ease::Linear);
}

Tween* MenuUIAninmation::slideX(const Ref<RectTransform>& rect, float x) {
    RectTransform* r = rect.get();
    if (!r) return nullptr;
    return &engine().subsystem<Tweens>().anchorPosX(*r, x, kSlideSeconds).setEase(Ease::Linear);
}

// This is the link that holds the chains together: each step hands its tween and the next step to
// it. For a null tween the next step runs inside this call, before it returns.
void MenuUIAninmation::after(Tween* t, std::function<void()> then) {
    if (!t) {
        then();
        return;
    }
    // The callbacks passed in capture a plain this. The reference is tested before they run, so a
    // tween that outlives the component does not call into it.
    Ref<MenuUIAninmation> self(this);
    t->onComplete([self, then = std::move(then)] {
        if (self) then();
    });
}

Image* MenuUIAninmation::background(const ObjectRef& screen) const {
    SceneObject* s = screen.get();
    SceneObject* first = s && s->childCount() > 0 ? s->child(0) : nullptr;
    return first ? first->getComponent<Image>() : nullptr;
}

void MenuUIAninmation::playLogoIntro() {
    SceneObject* l = logo.get();
    SceneObject* intro = l && l->childCount() > 1 ? l->child(1) : nullptr;
    if (TweenComponent* t = intro ? intro->getComponent<TweenComponent>() : nullptr) t->restart();
}

void MenuUIAninmation::startTransition(Routine routine) {
    // Set before the routine starts, because the IN routines wait before they move anything and
    // presses must be dropped during that wait too.
    running_ = true;
    startRoutine(std::move(routine));
}

// ---- buttons ----

void MenuUIAninmation::SetVulnerableButtons(bool v) {
    // Buttons and flag change together: true unlocks and ends the transition, false locks and
    // marks one as running.
    running_ = !v;
    for (auto* list : {&vulnerableButtons, &levelButtons})
        for (const Ref<Button>& b : *list)
            if (Button* button = b.get()) button->interactable = v;
}

// One of the two shows at a time: Quit on Main, Back on the other screens.
void MenuUIAninmation::QuitOrBackButton(bool back) {
    setActive(backButton, back);
    setActive(quitButton, !back);
}

// Works on MenuManager's references to the two buttons, not on this class's own. It switches the
// component itself, apart from the interactable flag that SetVulnerableButtons() writes. Before
// startUp() has found the manager it does nothing.
void MenuUIAninmation::quitBackButtonIntractable(bool on) {
    MenuManager* m = menuManager.get();
    if (!m) return;
    for (const ObjectRef& o : {m->quitButton, m->backButton})
        if (Button* b = o ? o->getComponent<Button>() : nullptr) b->setEnabled(on);
}

// ---- Main ----

void MenuUIAninmation::MainPanelOut(bool back) {
    running_ = true;
    setActive(menuParticleEffect, false);
    // The bars and the video button slide alongside the logo, and only the logo's end triggers the
    // next step.
    slideY(mainMenuBottomBar, -150.0f);
    slideY(topbar, 150.0f);
    slideX(watchvideoButton, -172.0f);
    Tween* logoOut = nullptr;
    // The logo is held as an object, not a rectangle, so slide() cannot take it. This tween
    // therefore keeps the default ease instead of the linear one.
    if (SceneObject* l = logo.get())
        if (RectTransform* r = l->getComponent<RectTransform>())
            logoOut = &engine().subsystem<Tweens>().anchorPos(*r, kLogoOut, kSlideSeconds);
    after(logoOut, [this, back] {
        if (back)
            QuitSettingPanelIn();
        else
            LoadingOnPlayButton();
    });
}

// Runs strictly in sequence: Main's background fades out in 0.3 s, the gun background fades to
// 0.25 in 0.3 s, and the loading bar fills in 1 s. The gun screen's own start thus comes 1.6 s
// after the logo has left.
void MenuUIAninmation::LoadingOnPlayButton() {
    after(fadeTo(engine(), background(mainMenu), 0.0f, kSlideSeconds), [this] {
        after(fadeTo(engine(), background(gunSelection), 0.25f, kSlideSeconds), [this] {
            setActive(loadingScreen, true);
            Tween* fill = nullptr;
            if (Slider* s = loadingSlider.get()) fill = &engine().subsystem<Tweens>().value(*s, 1.0f, 1.0f);
            after(fill, [this] {
                startTransition(GunSelectionIN());
                setActive(loadingScreen, false);
                // Emptied for the next use: LoadNextScene() fills the same slider and expects to
                // begin from the left.
                if (Slider* s = loadingSlider.get()) s->setValue(0.0f);
            });
        });
    });
}

// Does not set running_ itself; the paths through logoBackThenMain() have set it already. The
// unlock waits for the top bar and then the video button, 0.6 s in all.
void MenuUIAninmation::MainPanelIN() {
    if (!DeviceCheck::isLowDevice()) setActive(menuParticleEffect, true);
    QuitOrBackButton(false);
    screenName = ScreenName::Main;
    slideY(mainMenuBottomBar, 0.0f);
    after(slideY(topbar, 0.0f), [this] {
        after(slideX(watchvideoButton, 119.0f), [this] {
            SetVulnerableButtons(true);
            quitBackButtonIntractable(true);
        });
    });
}

// Makes the same move as MenuManager::OnPressQuitButton(), but without its busy test, click or
// button lock.
void MenuUIAninmation::QuitButtonPressed() {
    MainPanelOut(true);
}

void MenuUIAninmation::SettingsButtonPressed() {
    settings = true;
    MainPanelOut(true);
}

// Shared way back to Main from the gun screen, the quit panel and the settings panel.
void MenuUIAninmation::logoBackThenMain() {
    Tween* logoIn = nullptr;
    if (SceneObject* l = logo.get())
        if (RectTransform* r = l->getComponent<RectTransform>())
            logoIn = &engine().subsystem<Tweens>().anchorPos(*r, kLogoIn, kSlideSeconds);
    after(logoIn, [this] { MainPanelIN(); });
}

// ---- Gun ----

Routine MenuUIAninmation::GunSelectionIN() {
    running_ = true;
    QuitOrBackButton(true);
    screenName = ScreenName::Gun;
    co_await WaitSeconds{0.6f};
    setActive(gunModels, true);
    slide(gunSelectionNavButtons, {0.0f, 0.0f});
    slideY(topbar, 0.0f);
    slideY(gunSelectionBottomBar, 84.0f);
    // slide() sets both axes, so the left panel needs an x as well. It takes the bottom bar's
    // current one, which slideY() never changes, or 0 when the bar is gone.
    float x = gunSelectionBottomBar ? gunSelectionBottomBar->anchoredPosition.x : 0.0f;
    after(slide(gunSelectionLeftPanel, {x, 0.0f}), [this] { SetVulnerableButtons(true); });
}

void MenuUIAninmation::GunSelectionOut(bool back) {
    running_ = true;
    // The models are switched off instead of slid, so they vanish as soon as the screen starts to
    // leave.
    setActive(gunModels, false);
    setActive(gunStatsPanel, false);
    slide(gunSelectionNavButtons, {1920.0f, 0.0f});
    slideY(topbar, 150.0f);
    slideY(gunSelectionBottomBar, -200.0f);
    // Going back undoes the fades made by LoadingOnPlayButton(). They run beside the slides and
    // nothing waits for them: they take 0.6 s, while the left panel, the logo and Main's own
    // slides take 1.2 s before the unlock.
    if (back)
        after(fadeTo(engine(), background(gunSelection), 0.0f, kSlideSeconds),
              [this] { fadeTo(engine(), background(mainMenu), 1.0f, kSlideSeconds); });
    after(slide(gunSelectionLeftPanel, {-300.0f, 0.0f}), [this, back] {
        if (!back) {
            startTransition(ModeSelectionIN());
            return;
        }
        logoBackThenMain();
    });
}

// ---- Mode ----

Routine MenuUIAninmation::ModeSelectionIN() {
    running_ = true;
    QuitOrBackButton(true);
    setActive(gunModels, false);
    screenName = ScreenName::Mode;
    setActive(modeBackground, true);
    co_await WaitSeconds{0.25f};
    // The buttons arrive one after another, so with the 0.25 s wait the bottom bar starts about
    // 1.15 s in.
    after(slide(mode1Button, {-600.0f, 0.0f}), [this] {
        after(slide(mode2Button, {0.0f, 0.0f}), [this] {
            after(slide(mode3Button, {600.0f, 0.0f}), [this] {
                Tween* bar = slideY(modeSelectBottomBar, 50.0f);
                slideY(topbar, 0.0f);
                Ref<MenuUIAninmation> self(this);
                // The unlock is tied to the bar's start, not its end, so the modes can be pressed
                // while the bar still slides. This callback bypasses after() and so needs its own
                // reference check.
                if (bar)
                    bar->onStart([self] {
                        if (MenuUIAninmation* m = self.get()) m->SetVulnerableButtons(true);
                    });
                else
                    SetVulnerableButtons(true);
            });
        });
    });
}

void MenuUIAninmation::ModeSelectionOut(bool back) {
    running_ = true;
    setActive(modeBackground, false);
    // Leaves in the reverse order of arrival, 3, 2, 1, then the top bar: four slides of 0.3 s, so
    // the next screen starts after 1.2 s.
    after(slide(mode3Button, {2800.0f, 0.0f}), [this, back] {
        after(slide(mode2Button, {2800.0f, 0.0f}), [this, back] {
            after(slide(mode1Button, {2800.0f, 0.0f}), [this, back] {
                slideY(modeSelectBottomBar, back ? -90.0f : -150.0f);
                after(slideY(topbar, 150.0f),
                      [this, back] { startTransition(back ? GunSelectionIN() : LevelSelectionIN()); });
            });
        });
    });
}

// ---- Level ----

Routine MenuUIAninmation::LevelSelectionIN() {
    running_ = true;
    QuitOrBackButton(true);
    screenName = ScreenName::Level;
    co_await WaitSeconds{0.25f};
    after(slide(levelScroller, {0.0f, 0.0f}), [this] {
        slide(levelBottomBar, {0.0f, 50.0f});
        slideY(topbar, 0.0f);
        // Scrolls the list according to the number of passed levels, once the scroller is in
        // place.
        if (MenuManager* m = menuManager.get())
            m->LevelSliderHandler(progress::passedLevels(engine().prefs()));
        // Unlocks as the two bars begin to slide, without waiting for them.
        SetVulnerableButtons(true);
    });
}

void MenuUIAninmation::LevelSelectionOut(bool back) {
    running_ = true;
    slide(levelScroller, {2400.0f, 0.0f});
    slide(levelBottomBar, {0.0f, -150.0f});
    after(slideY(topbar, 150.0f), [this, back] {
        if (back) {
            startTransition(ModeSelectionIN());
            return;
        }
        // The forward path does not unlock: the menu stays locked behind the loading screen while
        // the mission loads.
        setActive(loadingScreen, true);
        LoadNextScene();
    });
}

// The bar shows time, not real progress: it takes 1.5 s to reach half, and only then does the load
// start, with the second half filling beside it. Without a slider the load starts at once. If the
// load cannot start, returnToLevelList() brings back the level screen and its unlock.
void MenuUIAninmation::LoadNextScene() {
    running_ = true;
    Slider* s = loadingSlider.get();
    Tween* half = s ? &engine().subsystem<Tweens>().value(*s, 0.5f, 1.5f) : nullptr;
    after(half, [this] {
        if (Slider* bar = loadingSlider.get()) engine().subsystem<Tweens>().value(*bar, 1.0f, 1.5f);
        if (MenuManager* m = menuManager.get()) m->LoadNextScene();
    });
}

// Makes no test for a running transition. screenName keeps its value while a screen leaves, so a
// second call then would start the same exit again; the caller has to check first.
void MenuUIAninmation::BackButtonPressed() {
    switch (screenName) {
        case ScreenName::Gun:
            GunSelectionOut(true);
            break;
        case ScreenName::Mode:
            ModeSelectionOut(true);
            break;
        case ScreenName::Level:
            LevelSelectionOut(true);
            break;
        default:
            break;
    }
}

// ---- overlays ----

void MenuUIAninmation::QuitSettingPanelIn() {
    if (!settings) {
        after(slide(quitPanel, kPanelShown), [this] { SetVulnerableButtons(true); });
        return;
    }
    Tween* in = slide(settingPanel, kPanelShown);
    if (!in) {
        // Cleared here too, or the next press of Quit would go looking for the settings panel.
        settings = false;
        SetVulnerableButtons(true);
        return;
    }
    Ref<MenuUIAninmation> self(this);
    // The request is used up once the panel starts to move, so a later Quit finds the flag false
    // and gets the quit panel.
    in->onStart([self] {
        if (MenuUIAninmation* m = self.get()) m->settings = false;
    });
    after(in, [this] { SetVulnerableButtons(true); });
}

void MenuUIAninmation::QuitPanelOut() {
    running_ = true;
    after(slide(quitPanel, kPanelAway), [this] { logoBackThenMain(); });
}

void MenuUIAninmation::SettingsOKPressed() {
    running_ = true;
    Tween* away = slide(settingPanel, kPanelAway);
    // Saved while the panel is still sliding, so the sensitivity is stored before Main comes back.
    if (RectTransform* panel = settingPanel.get())
        if (SettingPanel* sp = panel->getComponent<SettingPanel>()) sp->SavePrefs();
    after(away, [this] { logoBackThenMain(); });
}

// Leaves running_ alone. The background fade and the logo intro start together once the panel is
// away.
void MenuUIAninmation::PrivacyAccepted() {
    after(slide(privacyPanel, kPanelAway), [this] {
        fadeTo(engine(), background(mainMenu), 1.0f, 0.1f);
        playLogoIntro();
    });
}

// ---- pop-ups ----

void MenuUIAninmation::showPopup(const ObjectRef& panel, bool show) {
    SceneObject* p = panel.get();
    if (!p) return;
    if (show) p->setActive(true);
    // The callback holds the panel's reference and not this component, so it does nothing if the
    // panel is gone by then.
    ObjectRef ref(p);
    // A short bounce: up to 1.25 in 0.1 s, then back to 1 in another 0.1 s. It is started on
    // hiding too and ends at 1, so the panel keeps its normal size for the next showing.
    engine().subsystem<Tweens>().scale(*p, 1.25f, 0.1f).onComplete([ref] {
        if (SceneObject* o = ref.get()) Tweens::current().scale(*o, 1.0f, 0.1f);
    });
    if (show)
        startRoutine(HideVideo(panel));
    else
        p->setActive(false);
}

void MenuUIAninmation::ShowNotEnoughCoins(bool show) {
    showPopup(notEnoughCoins, show);
}
void MenuUIAninmation::ShowCoinsAddPanel(bool show) {
    showPopup(coinsCongratsPanel, show);
}
void MenuUIAninmation::ShowVideoNotAvailable(bool show) {
    showPopup(noVideoAvailable, show);
}

// Serves all the pop-ups, not only the video one. The reference is taken by value so that it lives
// in the routine across the wait, and it is tested again afterwards because the panel may be gone.
Routine MenuUIAninmation::HideVideo(ObjectRef panel) {
    co_await WaitSeconds{kPopupSeconds};
    if (SceneObject* p = panel.get()) p->setActive(false);
}

}  // namespace salvo
