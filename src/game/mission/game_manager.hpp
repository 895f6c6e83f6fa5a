#pragma once
// The mission controller: one per mission scene. It picks the mission's record, places the player,
// plays the intro of missions 1 to 3, spawns the enemies, counts kills and headshots, runs the kill
// shot, shows the result screens with their coins and progress, serves the in-play controls and
// pause, and leaves the scene through the loading screen.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/template.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/vec.hpp"
#include "game/mission/level.hpp"
#include "game/services/reward_seams.hpp"
#include "kits/ai/enemy_drop_link.hpp"
#include "kits/shooter/mission_link.hpp"

namespace salvo {

class AIMotor;
class AudioListener;
class LevelFader;
class WaypointArea;
class WeaponInventory;

class GameManager : public Component, public MissionLink, public EnemyDropLink, public RewardedVideoReceiver {
  public:
    static inline EngineLocal<Ref<GameManager>> instance;
    // Menu seam: the complete screen's Menu button clears the menu's "opened from level selection"
    // flag through it, so the menu opens on its main screen.
    static inline EngineLocal<void (*)()> clearFormLevelSelection;

    // Kill shot and result timings.
    static constexpr float kKillShotTimeScale = 0.5f;
    static constexpr float kIntroTimeScale = 0.7f;
    static constexpr float kSpawnDelay = 0.5f;
    static constexpr float kSpawnActivateDelay = 0.1f;
    static constexpr float kLoadingSeconds = 2.0f;
    static constexpr int kHeadShotCoins = 100;
    static constexpr int kKillCoins = 50;
    static constexpr int kStartGrenades = 4;
    static constexpr int kIntroMissions = 3;
    static constexpr int kIntroOverlayChild = 9;  // the tenth child of fpsUIPanel

    std::vector<Level> levelsList;
    ObjectRef playerObj;
    ObjectRef instLevel;
    Level levelComponent;
    Level levelComponentTemp;
    Vec3 playerPosition;
    Vec3 playerRotation;
    ObjectRef levelComplete;
    ObjectRef levelFailed;
    ObjectRef gamePlayPanel;
    ObjectRef radarPanel;
    ObjectRef fpsUIPanel;
    bool completed = false;
    bool failed = false;
    Ref<LevelFader> levelLoadFadeRef;
    std::vector<Vec3> enemySpawnPosition;
    Ref<WaypointArea> wayPoint;
    ObjectRef tempEnemy;
    std::vector<ObjectRef> fireButton;
    std::vector<Ref<AIMotor>> aiSpawnedList;
    int toalHeadShots = 0;
    Ref<Text> completeHeadShots, completeTotalKill, completeTotalCoins;
    std::array<ObjectRef, 3> completeStars;
    Ref<Text> failHeadShots, failTotalKill, failTotalCoins;
    std::array<ObjectRef, 3> failStars;
    int tempEnemies = 0;
    int tempTotalEnemies = 0;
    ObjectRef crossHair;
    ObjectRef uiCnavas;
    ObjectRef player;
    Ref<CanvasGroup> crossHairCG;
    std::vector<Ref<AudioListener>> audioListeners;
    ObjectRef guiCamera;
    ObjectRef damageCanvas;
    ObjectRef loadingImage;
    Ref<Text> enemyCountText;
    Ref<RectTransform> headShot;
    int tempRandom = 0;
    int gunsSpawned = 0;
    ObjectRef zoomButton, nextGun, grenadeButton;
    Ref<WeaponInventory> playerWaeapons;
    SpriteRef checkSprite, UncheckSprite;
    Ref<Image> shootImage, aimImage;
    ObjectRef noVideoAvailable;
    ObjectRef reloadImage;
    std::array<int, 7> snowLevels{27, 30, 33, 36, 39, 42, 45};
    std::vector<Template> gunToSpawn;
    int spawnGunIndex = 0;
    int grenadeNum = 0;
    Ref<Text> grenadeText;
    Ref<Text> testLevelText;
    ObjectRef cutScene;
    bool inCutScene = false;
    ObjectRef audioManager;
    ObjectRef train;
    ObjectRef tempTransform;
    bool pauseScreen = false;

    GameManager();

    // ---- mission start and spawning ----
    void onEnable() override;
    void start() override;
    void frameStep() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void EnableFunction();
    Routine Spawn(EnemyData enemyToSpawn);
    void SpawnEnemy(const EnemyData& enemyToSpawn);
    void SpawnEnemyDeath(const std::string& name);
    void StartFunctionForCamera();
    void _CutSceneEnded();
    void DisableSounds();
    void EnableSounds();
    // The record named "Level" + n, or nullptr.
    const Level* findLevel(int n) const;

    // ---- kills and mission end ----
    void HeadShotFunction();
    void EndCameraFunction();
    void LevelCompleteFunction() override;
    void PreLevelFailedFunction() override;
    void LevelFailedFunction() override;
    void OnPressCompleteNextButton();
    void OnPressCompleteRestartButton();
    void OnPressCompleteMenuButton();
    void OnPressFailedRestartButton(bool paused);
    void OnPressFailedMenuButton(bool paused);
    void OnPressFailedStoreButton();
    void RewardedVideoCompleted() override;
    void ShowVideoNotAvailable();
    void LoadNextScene();
    void EnemyDead(SceneObject& temp);
    void GetEnemyPosition(SceneObject& temp);
    void NextComplete();
    void ReloadScene();

    // ---- in-mission controls ----
    void ToggleAutoFire();
    void ToggleAutoAim();
    void ZoomToggle(bool state) override;
    void GrenadButtonPressed() override;
    void GrenadePicked() override;
    void ShowReloadImage(bool canShow) override;
    void OnPressPauseButton();
    void OnPressPauseNext();

    // ---- what the kits call ----
    bool missionCompleted() const override { return completed; }
    bool missionFailed() const override { return failed; }
    void setMissionFailed() override { failed = true; }
    void countHeadShot() override;
    int grenadesLeft() const override { return grenadeNum; }
    int countSpawnedDeath() override { return ++gunsSpawned; }
    std::optional<float> playerHitPoints() const override;
    // gunToSpawn[spawnGunIndex], then the index moves on, back to 0 at the end of the list.
    Template nextGunToSpawn() override;

    // A death to count: a spawned enemy's, or a scripted soldier's (which matches no spawn record and
    // brings no replacement).
    void OnDead(SceneObject* obj);

  private:
    bool completeShown_ = false;
    void InStartGameSetting();
    int CoinFuntion() const;
    void CompleteStarFunction();
    void FailStarFunction();
    Routine LevelCompleteCameraRoutine();
    Routine LevelCompleteRoutine();
    Routine ShowLoading(int sceneNumber);
    Routine HideVideo(ObjectRef panel);
    Routine EnemyDeadDelay(ObjectRef temp);
    void unlockRule();
    void nextMissionRule();
    void releaseFireHold();
    void setPlayGroups(float alpha, bool interactable);
    void setTrainAudio(bool play);
    void setTouchButtonEnabled(const ObjectRef& o, bool on);
    void pulse(SceneObject& o, float to, float half);
    int currentLevel() const;
    void logEvent(const std::string& name);
    bool sceneLoadRequested_ = false;
    // The scene has no record for the stored mission and goes back to the menu: nothing of the
    // mission's start applies.
    bool returningToMenu_ = false;
};

}  // namespace salvo
