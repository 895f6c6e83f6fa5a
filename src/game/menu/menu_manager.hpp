#pragma once
// The menu's controller: its buttons, the coin display, the click sound, the level list and the
// mission load. The screens and transitions are MenuUIAninmation's, on the same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "engine/subsystem.hpp"
#include "game/services/reward_seams.hpp"
#include "game/services/web_pages.hpp"

namespace salvo {

class AudioSource;
class Engine;
class MenuUIAninmation;
class RectTransform;
class Scrollbar;
class Text;
struct SceneLoad;

// Per-run menu state that outlives the menu scene.
class MenuRunState : public Subsystem {
  public:
    explicit MenuRunState(Engine&) {}
    bool formLevelSelection = false;
};

class MenuManager : public Component, public CoinsUpdater {
  public:
    // Children of a level card, in order.
    enum CardChild { kUnlockedLook = 0, kLockedLook = 1, kStatusLabel = 2, kCurrentMarker = 3 };

    Ref<AudioSource> clickAudioSource;
    AudioClipRef clickSound;
    Ref<MenuUIAninmation> uiAnimation;
    Ref<Text> coinsText;
    ObjectRef quitButton, backButton;
    std::vector<Ref<RectTransform>> levelCards;
    Ref<Scrollbar> levelSelectionScrollbar;
    std::string sceneToLoad;  // empty: none
    WebPages webPages;        // settings
    std::shared_ptr<SceneLoad> missionLoad;

    // The run's flag, kept by the engine; the complete screen's Menu button clears it.
    static bool formLevelSelection();
    static void clearFormLevelSelection();

    MenuManager();
    // The live coin label updater the rewarded-video reward reaches.
    void onEnable() override { CoinsUpdater::registerLink(*this, *this); }
    void start() override;
    Routine GunStartRoutine();

    void OnClickNextButton();
    void OnClickGunSelectionNextButton();
    void OnClickModeSelectionNextButton();
    void OnClickLevelNextButton();
    void OnPressBackButton();
    void OnPressQuitButton();
    void OnPressSettingsButton();
    void OnPressNOButton();
    void OnPressYesButton();
    void OnPressSettingsOK();
    void OnPressPrivacyAcceptButton();
    void OnPressPrivacyButton();
    void OnPressRateUSButton();
    void OnPressMoreGames();
    void OnPressModeAdButton();
    void OnPressCoinsVideoADButton();
    void OnClickInfoButton(SceneObject& panel);
    void OnClickInfoHideButton(SceneObject& panel);

    void ClickSFX();
    void UpdateCoins() override;

    // The gun store fills this in.
    void GunsStartFunction() {}
    void LevelStartFunction();
    void LevelSliderHandler(int level);
    void OnPressLevelCardButton(int num);
    void SceneNameFunction(std::string sceneName);
    void LoadNextScene();
    void TestUnlockLevels();

  private:
    // A transition is playing: a second one must not start.
    bool busy() const;
    void lock();
    // The level screen's forward transition, after the caller's own checks.
    void levelNext();
    SceneObject* cardChild(size_t card, CardChild child) const;
    void openPage(const std::string& address);
};

}  // namespace salvo
