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
#include "game/menu/gun_specs.hpp"
#include "game/services/reward_seams.hpp"
#include "game/services/web_pages.hpp"

namespace salvo {

class AudioSource;
class Engine;
class GunRotator;
class Image;
class MenuUIAninmation;
class ParticleSystem;
class PurchaseAbleItem;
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

    // The gun store: one entry per gun in each list, in store order.
    std::vector<Ref<PurchaseAbleItem>> purchaseable_Items;
    std::vector<Ref<RectTransform>> weaponButtonPositions;  // child 0: lock badge; its child 0: price
    Ref<RectTransform> selectedGun;
    Ref<Scrollbar> weaponSelectionScrollbar;
    std::vector<GunSpecs> gun_Specs;
    Ref<Image> damageBar, fireRateBar, accuracyBar, rangeBar;
    Ref<Text> gunNameText;
    ObjectRef gunSelectionBuyButton, gunSelectionNextButton;
    AudioClipRef gunBuySound;
    Ref<ParticleSystem> fireWorks;
    int shopCounter = 0;
    int index = 0;

    static constexpr float kFireWorksSeconds = 3.0f;
    // The strip's scroll position for item index 0..21; other indices leave it where it is.
    static float stripPosition(int index, bool& known);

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

    void GunsStartFunction();
    void ActivateLastSelectedGun();
    void ShopItems_Navigation(const std::string& direction);
    void WeaponSelector(int index);
    void WeaponButtonsScaleHandler(int index);
    void SpecsHandler(int index);
    void GunButtonsHandler(int index);
    void WeaponSliderHandler(int index);
    void OnPressGunBuyButton();
    Routine PurchaseEndRoutine();
    // Whether gun `index` is owned ("Gun" + index non-zero).
    bool gunOwned(int index) const;
    // The store's gun count: the length of purchaseable_Items.
    int gunCount() const { return static_cast<int>(purchaseable_Items.size()); }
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
    SceneObject* gunItem(int index) const;
    SceneObject* lockBadge(int index) const;
    GunRotator* rotator(int index) const;
    void openPage(const std::string& address);
};

}  // namespace salvo
