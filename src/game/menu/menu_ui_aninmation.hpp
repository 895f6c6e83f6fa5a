#pragma once
// The menu's screens and the choreography between them: panel slides and fades chained by tween
// callbacks and routines, with the menu buttons locked while a transition plays.
#include <vector>

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "engine/vec.hpp"
#include "game/menu/screen_name.hpp"
#include "game/services/reward_seams.hpp"

namespace salvo {

class Button;
class Image;
class MenuManager;
class RectTransform;
class Slider;
class Tween;

class MenuUIAninmation : public Component, public CoinsAddPanelShower {
  public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPopupSeconds = 2.0f;
    static constexpr Vec2 kPanelShown{0.0f, 0.0f};
    static constexpr Vec2 kPanelAway{-2400.0f, 0.0f};
    static constexpr Vec2 kLogoOut{-550.0f, 0.0f};
    static constexpr Vec2 kLogoIn{-22.0f, -181.0f};

    Ref<MenuManager> menuManager;
    ObjectRef quitButton, backButton;
    ObjectRef mainMenu;  // its first child's image is the main background
    ObjectRef logo;      // its second child carries the logo intro
    Ref<RectTransform> mainMenuBottomBar, topbar, watchvideoButton;
    ObjectRef gunSelection;  // its first child's image is the gun-screen background
    ObjectRef gunStatsPanel;
    Ref<RectTransform> gunSelectionNavButtons, gunSelectionBottomBar, gunSelectionLeftPanel;
    ObjectRef gunModels;
    Ref<RectTransform> mode1Button, mode2Button, mode3Button, modeSelectBottomBar;
    ObjectRef modeBackground;  // enabled while the mode screen is on show
    Ref<RectTransform> levelScroller, levelBottomBar;
    ObjectRef loadingScreen;
    Ref<Slider> loadingSlider;
    bool settings = false;
    Ref<RectTransform> quitPanel, settingPanel, privacyPanel;
    std::vector<Ref<Button>> vulnerableButtons, levelButtons;
    ObjectRef notEnoughCoins, coinsCongratsPanel, noVideoAvailable;
    ObjectRef menuParticleEffect;
    ScreenName screenName = ScreenName::Main;

    MenuUIAninmation();
    // The live panel shower the rewarded-video reward reaches.
    void onEnable() override { CoinsAddPanelShower::registerLink(*this, *this); }
    void start() override;
    void frameStep() override;
    Routine startUp();

    void MainPanelIN();
    void MainPanelOut(bool backButton);
    void GunSelectionOut(bool backButton);
    void ModeSelectionOut(bool backButton);
    void LevelSelectionOut(bool backButton);
    void BackButtonPressed();
    void QuitSettingPanelIn();
    void QuitPanelOut();
    void SettingsOKPressed();
    void PrivacyAccepted();
    void SetVulnerableButtons(bool v);
    void ShowNotEnoughCoins(bool show);
    void ShowCoinsAddPanel(bool show) override;
    void ShowVideoNotAvailable(bool show);
    void LoadNextScene();
    void QuitButtonPressed();
    void SettingsButtonPressed();

    Routine GunSelectionIN();
    Routine ModeSelectionIN();
    Routine LevelSelectionIN();
    Routine HideVideo(ObjectRef panel);

    // Brings the level screen back in after a mission load that could not start.
    void returnToLevelList() { startTransition(LevelSelectionIN()); }

    // Whether a transition is playing: from its button lock until its last step unlocks.
    bool transitionRunning() const { return running_; }

  private:
    void LoadingOnPlayButton();
    void QuitOrBackButton(bool back);
    void quitBackButtonIntractable(bool on);
    void showPopup(const ObjectRef& panel, bool show);
    void playLogoIntro();
    // The logo slides back, then Main comes in.
    void logoBackThenMain();
    void startTransition(Routine routine);
    Image* background(const ObjectRef& screen) const;
    // A linear slide of `rect` to `to`; null when the rectangle is gone.
    Tween* slide(const Ref<RectTransform>& rect, Vec2 to);
    Tween* slideY(const Ref<RectTransform>& rect, float y);
    Tween* slideX(const Ref<RectTransform>& rect, float x);
    // Runs `then` when `t` completes, or at once when there is no tween.
    void after(Tween* t, std::function<void()> then);

    bool running_ = false;
};

}  // namespace salvo
