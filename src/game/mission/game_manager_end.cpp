// The mission controller's end: kills, headshots, the kill shot, the result screens and leaving.
#include <string>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mission/bullet_cam.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/input_control.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/player_controller.hpp"

namespace salvo {

namespace {
// Turns deaths into a won or lost mission and leads out of the scene. OnDead counts kills; the
// last one sets completed, slows time and sends the follow camera off, after which
// EndCameraFunction and LevelCompleteRoutine lead through a zoom and a fade to
// LevelCompleteFunction. A lost mission goes through PreLevelFailedFunction, which clears the play
// screen, and LevelFailedFunction, which shows the result. Both ends pay CoinFuntion's sum. The
// result buttons set the stored mission where needed and then start ShowLoading, whose flag lets
// one scene load through.
constexpr float kKillShotZoomFov = 30.0f;
constexpr float kKillShotZoomSeconds = 0.5f;
constexpr float kCompleteFadeSeconds = 0.75f;
constexpr float kHeadShotBannerSeconds = 0.55f;

void setActive(const ObjectRef& r, bool on) {
    if (SceneObject* o = r.get()) o->setActive(on);
}
void setText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->text = s;
}
}  // namespace

// A head shot that kills counts in both totals: 8 kills with 3 head shots give 3 * 100 + 8 * 50 =
// 700.
int GameManager::CoinFuntion() const {
    return toalHeadShots * kHeadShotCoins + tempEnemies * kKillCoins;
}

void GameManager::releaseFireHold() {
    if (InputControl* in = InputControl::instance.get()) in->fireHold = false;
}

// half is the length of one leg, so 0.1 takes 0.2 s in all. The way back goes to scale 1, not to
// the scale before, and the ObjectRef lets the callback find the object gone.
void GameManager::pulse(SceneObject& o, float to, float half) {
    ObjectRef ref(&o);
    // Discarded when done, whatever the engine-wide default: a pulse is never replayed.
    engine().subsystem<Tweens>().scale(o, to, half).setAutoKill(true).onComplete([ref, half] {
        // Two small captures: the callback is kept inline, without an allocation per pulse.
        if (SceneObject* x = ref.get())
            x->engine().subsystem<Tweens>().scale(*x, 1.0f, half).setAutoKill(true);
    });
}

void GameManager::OnDead(SceneObject* obj) {
    if (!obj) return;
    const EnemyData* record = nullptr;
    for (const EnemyData& d : levelComponent.enemies)
        if (d.name == obj->name()) {
            record = &d;
            break;
        }
    AIMotor* motor = obj->getComponent<AIMotor>();
    // Also drops entries whose enemy no longer exists; an object without a motor removes just
    // those.
    std::erase_if(aiSpawnedList, [motor](const Ref<AIMotor>& m) { return !m || m.get() == motor; });
    levelComponent.totalEnemiesInLevel -= 1;
    tempEnemies += 1;
    if (Text* t = enemyCountText.get()) {
        t->text = std::to_string(tempEnemies) + " / " + std::to_string(tempTotalEnemies);
        pulse(t->object(), 1.5f, 0.1f);
    }
    // Going from 2 left to 1 raises the record's onDead event, the cue for a replacement; going
    // from 1 to 0 falls through to the kill shot. A death without a record counts but raises
    // nothing.
    if (levelComponent.totalEnemiesInLevel >= 1) {
        if (record) record->onDead.invoke();
        return;
    }
    if (completed) return;  // a kill after the last one changes nothing more
    engine().time().timeScale = kKillShotTimeScale;
    releaseFireHold();
    completed = true;
    HudNavigation::setAll(false);
    setActive(damageCanvas, false);
    setActive(crossHair, false);
    setActive(gamePlayPanel, false);
    SceneObject* g = guiCamera.get();
    // The follow camera starts at the main camera's place, turned to the dead enemy, so its flight
    // begins from the player's viewpoint.
    if (Camera* main = Camera::main(); main && g) {
        g->transform().setPosition(main->transform().position());
        g->transform().setRotation(main->transform().rotation());
        g->transform().lookAt(obj->transform().position());
    }
    if (g)
        if (BulletCam* bc = g->getComponent<BulletCam>()) bc->target = obj;
    startRoutine(LevelCompleteCameraRoutine());
}

Routine GameManager::LevelCompleteCameraRoutine() {
    co_await WaitSeconds{0.1f};
    if (SceneObject* g = guiCamera.get()) {
        g->setActive(true);
        if (BulletCam* bc = g->getComponent<BulletCam>()) bc->canFollow = true;
    }
}

void GameManager::EndCameraFunction() {
    SceneObject* g = guiCamera.get();
    Camera* cam = g ? g->getComponent<Camera>() : nullptr;
    // Shared by both ways out, so that slowed time ends and the result follows even without a
    // camera to zoom. With one, time stays at half speed until the zoom is done.
    auto done = [this] {
        engine().time().timeScale = 1.0f;
        startRoutine(LevelCompleteRoutine());
    };
    if (!cam) {
        done();
        return;
    }
    engine().subsystem<Tweens>().fieldOfView(*cam, kKillShotZoomFov, kKillShotZoomSeconds).onComplete(done);
}

Routine GameManager::LevelCompleteRoutine() {
    setTrainAudio(false);
    co_await WaitSeconds{1.0f};
    if (LevelFader* f = levelLoadFadeRef.get())
        f->fadeAndLoadLevel(Color::black(), kCompleteFadeSeconds, false);
}

void GameManager::countHeadShot() {
    toalHeadShots += 1;
    HeadShotFunction();
}

void GameManager::HeadShotFunction() {
    if (AudioManager* am = AudioManager::Instance.get()) am->PlayHeadShotSound();
    RectTransform* banner = headShot.get();
    if (!banner) return;
    // Back to the start height each time, since a finished run leaves the banner at 250.
    banner->anchoredPosition = {0, 50};
    banner->object().setActive(true);
    Ref<RectTransform> ref(banner);
    engine().subsystem<Tweens>().anchorPos(*banner, {0, 250}, kHeadShotBannerSeconds).onComplete([ref] {
        if (RectTransform* b = ref.get()) b->object().setActive(false);
    });
}

// Just the newest mission moves the mark: with passedLevels at 4, finishing mission 4 stores 5 and
// replaying mission 2 changes nothing. kAllPassed is the ceiling.
void GameManager::unlockRule() {
    PrefStore& p = engine().prefs();
    int passed = progress::passedLevels(p);
    if (passed == progress::currentLevel(p))
        p.setInt(pref_keys::PassedLevels, std::min(passed + 1, kAllPassed));
}

// The cap keeps the last mission current, so Next after it plays it again.
void GameManager::nextMissionRule() {
    PrefStore& p = engine().prefs();
    p.setInt(pref_keys::CurrentLevel, std::min(progress::currentLevel(p) + 1, kMissionCount));
}

void GameManager::CompleteStarFunction() {
    for (auto& s : completeStars) setActive(s, true);
}

void GameManager::FailStarFunction() {
    setActive(failStars[0], true);
    // One head shot is enough for the second star; a failed mission never gets the third.
    setActive(failStars[1], toalHeadShots > 0);
    setActive(failStars[2], false);
}

void GameManager::LevelCompleteFunction() {
    // The player can still die during the kill shot; that fade ends here too. The screen, the
    // coins, the unlock and the event belong to the mission once.
    if (completeShown_) return;
    completeShown_ = true;
    int reward = CoinFuntion();
    setText(completeHeadShots, std::to_string(toalHeadShots));
    setText(completeTotalKill, std::to_string(tempEnemies));
    setText(completeTotalCoins, std::to_string(reward));
    PrefStore& p = engine().prefs();
    progress::addCoins(p, reward);
    CompleteStarFunction();
    setActive(uiCnavas, false);
    setActive(levelComplete, true);
    // Unlocked as the screen appears, not on Next, so Restart and Menu keep the progress too.
    unlockRule();
    logEvent("LevelPassed" + std::to_string(currentLevel()));
}

void GameManager::PreLevelFailedFunction() {
    releaseFireHold();
    setActive(crossHair, false);
    setActive(damageCanvas, false);
    setActive(gamePlayPanel, false);
    HudNavigation::setAll(false);
}

void GameManager::LevelFailedFunction() {
    setTrainAudio(false);
    for (auto& m : aiSpawnedList)
        if (AIMotor* motor = m.get()) engine().destroy(motor->object());
    SceneObject* g = guiCamera.get();
    // The view is copied before the player's parent is switched off, so the result appears over
    // the scene as the player last saw it.
    if (Camera* main = Camera::main(); main && g) {
        g->transform().setPosition(main->transform().position());
        g->transform().setRotation(main->transform().rotation());
    }
    if (SceneObject* p = playerObj.get())
        if (SceneObject* parent = p->parent()) parent->setActive(false);
    if (g) g->setActive(true);
    int reward = CoinFuntion();
    setText(failHeadShots, std::to_string(toalHeadShots));
    setText(failTotalKill, std::to_string(tempEnemies));
    setText(failTotalCoins, std::to_string(reward));
    PrefStore& prefs = engine().prefs();
    progress::addCoins(prefs, reward);
    FailStarFunction();
    setActive(uiCnavas, false);
    setActive(levelFailed, true);
    logEvent("LevelFailed" + std::to_string(currentLevel()));
}

void GameManager::OnPressCompleteNextButton() {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    nextMissionRule();
    startRoutine(ShowLoading(2));
}

void GameManager::OnPressCompleteRestartButton() {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    startRoutine(ShowLoading(2));
}

void GameManager::OnPressCompleteMenuButton() {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    PrefStore& p = engine().prefs();
    p.setInt(pref_keys::CurrentLevel, progress::currentLevel(p) + 1);
    if (clearFormLevelSelection) clearFormLevelSelection();
    startRoutine(ShowLoading(kMenuScene));
}

void GameManager::OnPressFailedRestartButton(bool paused) {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    // ShowLoading reads this: true skips the ad, hides the enemies and sets time back to 1.
    pauseScreen = paused;
    startRoutine(ShowLoading(2));
}

void GameManager::OnPressFailedMenuButton(bool paused) {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    pauseScreen = paused;
    startRoutine(ShowLoading(kMenuScene));
}

void GameManager::OnPressFailedStoreButton() {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsRewardedVideoLoaded()) {
        ads->ShowRewadedAd();
    } else {
        ShowVideoNotAvailable();
    }
}

void GameManager::RewardedVideoCompleted() {
    // The order matters, because unlockRule compares with the current mission. At 4 and 4 it
    // stores 5, then nextMissionRule moves on to 5; the other way round, 4 would be compared with
    // 5 and nothing would unlock.
    unlockRule();
    nextMissionRule();
    startRoutine(ShowLoading(2));
}

void GameManager::ShowVideoNotAvailable() {
    SceneObject* n = noVideoAvailable.get();
    if (!n) return;
    n->setActive(true);
    pulse(*n, 1.25f, 0.1f);
    startRoutine(HideVideo(noVideoAvailable));
}

Routine GameManager::HideVideo(ObjectRef panel) {
    co_await WaitSeconds{2.0f};
    if (SceneObject* p = panel.get()) p->setActive(false);
}

Routine GameManager::ShowLoading(int sceneNumber) {
    if (sceneLoadRequested_) co_return;  // one way out of a scene
    sceneLoadRequested_ = true;
    if (pauseScreen) {
        for (auto& m : aiSpawnedList)
            if (AIMotor* motor = m.get()) motor->object().setActive(false);
        engine().time().timeScale = 1.0f;
    } else if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowNonVideo_Interstitial();
    }
    setActive(loadingImage, true);
    co_await WaitSeconds{kLoadingSeconds};
    // 2 stands for the stored mission rather than a scene index; LoadNextScene turns it into one.
    // Other numbers are loaded as they are.
    if (sceneNumber == 2) {
        LoadNextScene();
    } else {
        engine().loadSceneAsync(sceneNumber);
    }
}

void GameManager::LoadNextScene() {
    // Read after the wait, so callers must store the next mission before starting ShowLoading, as
    // the Next button does.
    int n = currentLevel();
    if (!isMission(n)) return;  // the loading screen stays up
    engine().loadSceneAsync(missionSceneIndex(n));
}

void GameManager::EnemyDead(SceneObject& temp) {
    startRoutine(EnemyDeadDelay(ObjectRef(&temp)));
}

Routine GameManager::EnemyDeadDelay(ObjectRef temp) {
    co_await WaitSeconds{3.0f};
    if (SceneObject* t = temp.get()) engine().destroy(*t);
}

std::optional<float> GameManager::playerHitPoints() const {
    SceneObject* p = playerObj.get();
    PlayerController* pc = p ? p->getComponent<PlayerController>() : nullptr;
    // No player is not the same as 0 hit points, so it is reported as an empty value.
    if (!pc) return std::nullopt;
    return pc->hitPoints;
}

Template GameManager::nextGunToSpawn() {
    if (gunToSpawn.empty()) return {};
    int n = static_cast<int>(gunToSpawn.size());
    // spawnGunIndex is public, so a value outside the list is put back to 0. With 3 guns, calls
    // starting at 0 give 0, 1, 2, 0.
    if (spawnGunIndex < 0 || spawnGunIndex >= n) spawnGunIndex = 0;
    Template t = gunToSpawn[static_cast<size_t>(spawnGunIndex)];
    spawnGunIndex += 1;
    if (spawnGunIndex >= n) spawnGunIndex = 0;
    return t;
}

void GameManager::GetEnemyPosition(SceneObject& temp) {
    tempTransform = &temp;
}

// Goes to the splash scene at once, without the ad, loading screen or wait of ShowLoading;
// ReloadScene does the same.
void GameManager::NextComplete() {
    engine().loadScene(kSplashScene);
}
void GameManager::ReloadScene() {
    engine().loadScene(kSplashScene);
}

}  // namespace salvo
