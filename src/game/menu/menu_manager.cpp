/*
 * Turns menu button presses into screen changes. A press that moves between screens is dropped
 * while busy() reports a transition; otherwise it plays the click, asks the MenuUIAninmation on
 * the same object for the move, and calls lock(). The unlock comes from the other side, when the
 * incoming screen reaches its last step. start() finds the components this depends on and fills
 * the coin label, and the gun store and level list are set up half a second later.
 */
#include "game/menu/menu_manager.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/system/application.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/ads_manager.hpp"

namespace salvo {

// With no current engine this answers false instead of failing, since the flag has nowhere to live
// then.
bool MenuManager::formLevelSelection() {
    return Engine::hasCurrent() && Engine::current().subsystem<MenuRunState>().formLevelSelection;
}

void MenuManager::clearFormLevelSelection() {
    if (Engine::hasCurrent()) Engine::current().subsystem<MenuRunState>().formLevelSelection = false;
}

MenuManager::MenuManager() {
    // Each entry is a call without arguments, so handlers that need one, such as
    // OnClickInfoButton, are not in this list.
    defineOperation("OnClickNextButton", [this] { OnClickNextButton(); });
    defineOperation("OnClickGunSelectionNextButton", [this] { OnClickGunSelectionNextButton(); });
    defineOperation("OnClickModeSelectionNextButton", [this] { OnClickModeSelectionNextButton(); });
    defineOperation("OnClickLevelNextButton", [this] { OnClickLevelNextButton(); });
    defineOperation("OnPressBackButton", [this] { OnPressBackButton(); });
    defineOperation("OnPressQuitButton", [this] { OnPressQuitButton(); });
    defineOperation("OnPressSettingsButton", [this] { OnPressSettingsButton(); });
    defineOperation("OnPressNOButton", [this] { OnPressNOButton(); });
    defineOperation("OnPressYesButton", [this] { OnPressYesButton(); });
    defineOperation("OnPressSettingsOK", [this] { OnPressSettingsOK(); });
    defineOperation("OnPressPrivacyAcceptButton", [this] { OnPressPrivacyAcceptButton(); });
    defineOperation("OnPressPrivacyButton", [this] { OnPressPrivacyButton(); });
    defineOperation("OnPressRateUSButton", [this] { OnPressRateUSButton(); });
    defineOperation("OnPressMoreGames", [this] { OnPressMoreGames(); });
    defineOperation("OnPressModeAdButton", [this] { OnPressModeAdButton(); });
    defineOperation("OnPressCoinsVideoADButton", [this] { OnPressCoinsVideoADButton(); });
    defineOperation("LoadNextScene", [this] { LoadNextScene(); });
    defineOperation("TestUnlockLevels", [this] { TestUnlockLevels(); });
    defineOperation("OnPressGunBuyButton", [this] { OnPressGunBuyButton(); });
    defineOperation("GunsStartFunction", [this] { GunsStartFunction(); });
}

void MenuManager::start() {
    if (Text* t = coinsText.get()) t->text = std::to_string(progress::totalCoins(engine().prefs()));
    clickAudioSource = getComponent<AudioSource>();
    uiAnimation = getComponent<MenuUIAninmation>();
    startRoutine(GunStartRoutine());
    // The ads are requested as the menu opens, to give them time to load before
    // OnPressCoinsVideoADButton asks for one.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->RequestInterstitial_Video();
        ads->RequestRewardedAd();
        ads->LogEvent("MainMenu");
    }
}

Routine MenuManager::GunStartRoutine() {
    co_await WaitSeconds{0.5f};
    GunsStartFunction();
    // The coins are read again after the gun store is set up, so the label shows the stored total
    // as it stands then.
    UpdateCoins();
    LevelStartFunction();
}

// Without an animation component this is false: presses still click and log, but no screen moves.
bool MenuManager::busy() const {
    MenuUIAninmation* ui = uiAnimation.get();
    return ui && ui->transitionRunning();
}

// SetVulnerableButtons(false) also marks a transition as running, so busy() stays true until the
// UI side unlocks.
void MenuManager::lock() {
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->SetVulnerableButtons(false);
}

void MenuManager::ClickSFX() {
    AudioSource* s = clickAudioSource.get();
    // A click still sounding is left to finish, so quick presses do not pile up sounds.
    if (!s || s->isPlaying()) return;
    s->playOneShot(clickSound);
}

void MenuManager::UpdateCoins() {
    if (Text* t = coinsText.get()) t->text = std::to_string(progress::totalCoins(engine().prefs()));
}

// ---- screen chain ----

void MenuManager::OnClickNextButton() {
    if (busy()) return;
    AdsManager* ads = AdsManager::Instance();
    // SplashAd is set along with the showing, so later presses skip this ad for as long as the
    // flag stays set.
    if (ads && !ads->SplashAd) {
        ads->ShowNonVideo_Interstitial();
        ads->SplashAd = true;
    }
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->MainPanelOut(false);
    lock();
    if (ads) ads->LogEvent("GunSelection");
}

void MenuManager::OnClickGunSelectionNextButton() {
    if (busy()) return;
    // The next button shows only for an owned gun: the mission never starts with a locked one.
    if (gunCount() > 0) {
        // The return comes before the click and the lock, so the gun screen stays usable after a
        // refusal. An empty store skips both the check and the write, leaving the saved selection
        // as it was.
        if (!gunOwned(shopCounter)) {
            logWarning("gun store: gun " + std::to_string(shopCounter) +
                       " is not owned; it cannot be carried");
            return;
        }
        engine().prefs().setInt(pref_keys::SelectedGun, shopCounter);
    }
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->GunSelectionOut(false);
    lock();
    if (AdsManager* ads = AdsManager::Instance()) ads->LogEvent("ModeSelection");
}

void MenuManager::OnClickModeSelectionNextButton() {
    if (busy()) return;
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->ModeSelectionOut(false);
    lock();
    if (AdsManager* ads = AdsManager::Instance()) ads->LogEvent("LevelSelection");
}

void MenuManager::OnClickLevelNextButton() {
    if (busy()) return;
    levelNext();
}

// Does not test busy() itself, so a caller has to. The forward move ends in
// MenuUIAninmation::LoadNextScene(), which calls back into LoadNextScene() here.
void MenuManager::levelNext() {
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->LevelSelectionOut(false);
    lock();
}

void MenuManager::OnPressBackButton() {
    if (busy()) return;
    // Main has no screen above it: locking the buttons here would leave them locked for good.
    MenuUIAninmation* current = uiAnimation.get();
    // These three screens must match the cases in MenuUIAninmation::BackButtonPressed(). A screen
    // let through here without a case there would be locked with no transition to unlock it.
    if (current && current->screenName != ScreenName::Gun && current->screenName != ScreenName::Mode &&
        current->screenName != ScreenName::Level)
        return;
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->BackButtonPressed();
    lock();
}

void MenuManager::OnPressQuitButton() {
    if (busy()) return;
    ClickSFX();
    // With settings false, the back direction ends at the quit panel.
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->MainPanelOut(true);
    lock();
}

void MenuManager::OnPressSettingsButton() {
    if (busy()) return;
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) {
        // Must be set before MainPanelOut(): the same back direction serves Quit and Settings, and
        // this flag alone decides which panel slides in.
        ui->settings = true;
        ui->MainPanelOut(true);
    }
    lock();
}

void MenuManager::OnPressNOButton() {
    if (busy()) return;
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->QuitPanelOut();
    lock();
}

// Has no busy() test, since quitting needs no transition to finish first.
void MenuManager::OnPressYesButton() {
    ClickSFX();
    engine().subsystem<Application>().quit();
}

void MenuManager::OnPressSettingsOK() {
    if (busy()) return;
    ClickSFX();
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->SettingsOKPressed();
    lock();
}

// Neither tests busy() nor locks: the panel's slide is not a screen transition and has no unlock
// step of its own.
void MenuManager::OnPressPrivacyAcceptButton() {
    ClickSFX();
    engine().prefs().setInt(pref_keys::PrivacyPolicy, 1);
    if (MenuUIAninmation* ui = uiAnimation.get()) ui->PrivacyAccepted();
}

// ---- links, video, info ----

void MenuManager::openPage(const std::string& address) {
    engine().subsystem<Application>().openURL(address);
}

void MenuManager::OnPressPrivacyButton() {
    ClickSFX();
    openPage(webPages.privacyPolicy);
}

void MenuManager::OnPressRateUSButton() {
    ClickSFX();
    openPage(webPages.gameStorePage);
}

void MenuManager::OnPressMoreGames() {
    ClickSFX();
    openPage(webPages.makerStorePage);
}

void MenuManager::OnPressModeAdButton() {
    openPage(webPages.otherGamePage);
}

void MenuManager::OnPressCoinsVideoADButton() {
    AdsManager* ads = AdsManager::Instance();
    // A missing ads manager and a video that is not loaded get the same answer, a pop-up that
    // hides itself.
    if (ads && ads->IsRewardedVideoLoaded())
        ads->ShowRewadedAd();
    else if (MenuUIAninmation* ui = uiAnimation.get())
        ui->ShowVideoNotAvailable(true);
}

void MenuManager::OnClickInfoButton(SceneObject& panel) {
    panel.setActive(!panel.activeSelf());
}

void MenuManager::OnClickInfoHideButton(SceneObject& panel) {
    panel.setActive(false);
}

}  // namespace salvo
