// The mission controller's start: record choice, player placement, intro, spawning, settings.
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/behaviour_controller.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/level_fader.hpp"
#include "kits/shooter/player_controller.hpp"

namespace salvo {

// Sets up a mission and brings it to the point of play. onEnable() picks the record for the
// current mission, copies it to levelComponent and places the player, then either begins play at
// once or leaves the cut scene running. Play begins in EnableFunction(), which shows the HUD and
// starts one Spawn() routine per starting enemy, while InStartGameSetting() applies the stored
// settings. Without a cut scene, onEnable() and start() make those two calls; with one,
// _CutSceneEnded() makes both. levelComponent must be filled before EnableFunction() or
// SpawnEnemyDeath() runs, since both read their enemies from it.
GameManager::GameManager() {
    // The string is the operation's registered name and is separate from the method, so renaming a
    // method does not rename its operation. The lambdas capture this, so they are valid only while
    // this object lives.
    defineOperation("EnableFunction", [this] { EnableFunction(); });
    defineOperation("StartFunctionForCamera", [this] { StartFunctionForCamera(); });
    defineOperation("_CutSceneEnded", [this] { _CutSceneEnded(); });
    defineOperation("DisableSounds", [this] { DisableSounds(); });
    defineOperation("EnableSounds", [this] { EnableSounds(); });
    defineOperation("HeadShotFunction", [this] { HeadShotFunction(); });
    defineOperation("EndCameraFunction", [this] { EndCameraFunction(); });
    defineOperation("LevelCompleteFunction", [this] { LevelCompleteFunction(); });
    defineOperation("LevelFailedFunction", [this] { LevelFailedFunction(); });
    defineOperation("PreLevelFailedFunction", [this] { PreLevelFailedFunction(); });
    defineOperation("OnPressCompleteNextButton", [this] { OnPressCompleteNextButton(); });
    defineOperation("OnPressCompleteRestartButton", [this] { OnPressCompleteRestartButton(); });
    defineOperation("OnPressCompleteMenuButton", [this] { OnPressCompleteMenuButton(); });
    defineOperation("OnPressFailedStoreButton", [this] { OnPressFailedStoreButton(); });
    defineOperation("ToggleAutoFire", [this] { ToggleAutoFire(); });
    defineOperation("ToggleAutoAim", [this] { ToggleAutoAim(); });
    defineOperation("OnPressPauseButton", [this] { OnPressPauseButton(); });
    defineOperation("OnPressPauseNext", [this] { OnPressPauseNext(); });
    defineOperation("NextComplete", [this] { NextComplete(); });
    defineOperation("ReloadScene", [this] { ReloadScene(); });
}

int GameManager::currentLevel() const {
    return progress::currentLevel(engine().prefs());
}

// Matches the whole name, so 7 finds "Level7" but not "Level07". The result points into levelsList
// and is valid only while that list is unchanged; null means no such record.
const Level* GameManager::findLevel(int n) const {
    std::string name = "Level" + std::to_string(n);
    for (const Level& l : levelsList)
        if (l.levelName == name) return &l;
    return nullptr;
}

void GameManager::logEvent(const std::string& name) {
    if (AdsManager* ads = AdsManager::Instance()) ads->LogEvent(name);
}

void GameManager::onEnable() {
    instance = this;
    MissionLink::registerLink(*this, *this);
    RewardedVideoReceiver::registerLink(*this, *this);
    grenadeNum = kStartGrenades;
    if (Text* t = grenadeText.get()) t->text = std::to_string(grenadeNum);
    int n = currentLevel();
    gunsSpawned = 0;
    // Adding 6 before the second remainder keeps the index in 0 to 5 even for a negative number: 7
    // gives 1, and -1 gives -1 + 6 = 5. With a list of 4 guns, mission 11 gives 5 here and then 5
    // % 4 = 1.
    spawnGunIndex = gunToSpawn.empty() ? 0 : ((n % 6) + 6) % 6;
    // The drop list may be shorter than 6: keep the index inside it.
    if (!gunToSpawn.empty()) spawnGunIndex %= static_cast<int>(gunToSpawn.size());
    const Level* record = findLevel(n);
    if (!record) {
        // No record for this mission: say so and go back to the menu instead of playing nothing.
        logError("mission controller: scene '" + engine().activeSceneName() + "' has no record \"Level" +
                 std::to_string(n) + "\"; add it to the scene's mission records. Returning to the menu.");
        pauseScreen = true;
        // start() still runs after this early return, so the flag tells it to leave settings and
        // time scale alone.
        returningToMenu_ = true;
        startRoutine(ShowLoading(kMenuScene));
        return;
    }
    levelComponent = *record;
    if (CameraRig* rig = CameraRig::onMainCamera(engine())) playerObj = rig->playerObj;
    if (SceneObject* p = playerObj.get())
        if (PlayerController* pc = p->getComponent<PlayerController>()) levelLoadFadeRef = pc->levelFader();
    // Once every mission is passed, the last one borrows only its starting position and rotation
    // from a randomly drawn record. Enemies and totals still come from levelComponent, and if the
    // drawn record is not found the mission keeps its own pose.
    const Level* pose = &levelComponent;
    if (n == kMissionCount && progress::passedLevels(engine().prefs()) == kAllPassed) {
        tempRandom = engine().random().range(0, 6);
        if (const Level* alt = findLevel(snowLevels[static_cast<size_t>(tempRandom)])) {
            levelComponentTemp = *alt;
            pose = &levelComponentTemp;
        }
    }
    playerPosition = pose->playerPosition;
    playerRotation = pose->playerRotation;
    // The pose goes to the player's parent, not to the player object. A player without a parent
    // stays where the scene put it.
    if (SceneObject* p = playerObj.get())
        if (SceneObject* parent = p->parent()) {
            parent->transform().setPosition(playerPosition);
            parent->transform().setEulerAngles(playerRotation);
        }
    // Missions above kIntroMissions start play here; their settings follow in start(), which
    // checks inCutScene. The others hide the HUD and silence the train until _CutSceneEnded().
    if (n > kIntroMissions) {
        inCutScene = false;
        if (SceneObject* c = cutScene.get()) c->setActive(false);
        EnableFunction();
        if (SceneObject* ui = fpsUIPanel.get())
            if (SceneObject* overlay = ui->child(kIntroOverlayChild))
                if (auto* tc = overlay->getComponent<TweenComponent>()) {
                    tc->setEnabled(true);
                    tc->play();
                }
    } else {
        inCutScene = true;
        if (SceneObject* c = cutScene.get()) c->setActive(true);
        setPlayGroups(0.0f, false);
        setTrainAudio(false);
    }
}

void GameManager::start() {
    if (returningToMenu_) return;
    if (!inCutScene) InStartGameSetting();
    int n = currentLevel();
    // _CutSceneEnded() sets the scale back to 1.
    if (n == 2 || n == 3) engine().time().timeScale = kIntroTimeScale;
}

// Works through the CanvasGroup of three objects, the first being the parent of gamePlayPanel
// rather than the panel itself. A missing object or group is skipped.
void GameManager::setPlayGroups(float alpha, bool interactable) {
    auto apply = [&](SceneObject* o) {
        if (!o) return;
        if (auto* g = o->getComponent<CanvasGroup>()) {
            g->setAlpha(alpha);
            g->interactable = interactable;
        }
    };
    SceneObject* panel = gamePlayPanel.get();
    apply(panel ? panel->parent() : nullptr);
    apply(radarPanel.get());
    apply(fpsUIPanel.get());
}

void GameManager::setTrainAudio(bool play) {
    SceneObject* t = train.get();
    AudioSource* src = t ? t->getComponent<AudioSource>() : nullptr;
    if (!src) return;
    if (play) {
        src->play();
    } else {
        src->stop();
    }
}

// Calling this again starts the opening spawns again and sets the kill count back to 0.
void GameManager::EnableFunction() {
    if (SceneObject* a = audioManager.get()) a->setActive(true);
    setPlayGroups(1.0f, true);
    int wanted = levelComponent.enemyInStart;
    int have = static_cast<int>(levelComponent.enemies.size());
    // The count is capped by the records: 5 wanted with 3 records logs the warning and starts 3,
    // one for each record from the front of the list.
    if (wanted > have)
        logWarning(levelComponent.levelName + ": enemyInStart " + std::to_string(wanted) + " is above its " +
                   std::to_string(have) + " enemy records; spawning " + std::to_string(have));
    for (int i = 0; i < std::min(wanted, have); ++i)
        startRoutine(Spawn(levelComponent.enemies[static_cast<size_t>(i)]));
    tempEnemies = 0;
    tempTotalEnemies = levelComponent.totalEnemiesInLevel;
    if (Text* t = enemyCountText.get())
        t->text = std::to_string(tempEnemies) + " / " + std::to_string(tempTotalEnemies);
    int n = currentLevel();
    logEvent("LevelStarted" + std::to_string(n));
    if (Text* t = testLevelText.get()) t->text = "Level # " + std::to_string(n);
}

void GameManager::InStartGameSetting() {
    PrefStore& p = engine().prefs();
    AutoFire* af = AutoFire::instance.get();
    // Only a stored 1 turns automatic fire on. The fire buttons are then hidden, because AutoFire
    // sets the fire input itself from what its ray hits.
    if (p.getInt(pref_keys::AutoShoot) == 1) {
        for (auto& b : fireButton)
            if (SceneObject* o = b.get()) o->setActive(false);
        if (af) af->isautoFire = true;
        if (Image* i = shootImage.get()) i->sprite = checkSprite;
    } else {
        if (af) af->isautoFire = false;
        for (auto& b : fireButton)
            if (SceneObject* o = b.get()) o->setActive(true);
        if (Image* i = shootImage.get()) i->sprite = UncheckSprite;
    }
    AutoAimAssist* aim = AutoAimAssist::Instance.get();
    if (p.getInt(pref_keys::AutoAim) == 1) {
        if (aim) aim->updateAim = true;
        if (Image* i = aimImage.get()) i->sprite = checkSprite;
    } else {
        if (aim) aim->updateAim = false;
        if (Image* i = aimImage.get()) i->sprite = UncheckSprite;
    }
    if (p.getInt(pref_keys::Music) == 1)
        if (AudioManager* am = AudioManager::Instance.get())
            if (AudioSource* music = am->gamePlayMusicAudioSource.get()) music->play();
    // Only a stored 0 mutes; for other values the listener volume is left as it is.
    if (p.getInt(pref_keys::Sound) == 0) DisableSounds();
}

void GameManager::DisableSounds() {
    // Clearing first keeps repeated calls from piling up duplicate entries. The volume is set
    // through a static call, so it does not depend on which listeners were found.
    audioListeners.clear();
    for (AudioListener* l : engine().findAll<AudioListener>()) audioListeners.emplace_back(l);
    AudioListener::setVolume(0.0f);
}

void GameManager::EnableSounds() {
    audioListeners.clear();
    for (AudioListener* l : engine().findAll<AudioListener>()) audioListeners.emplace_back(l);
    AudioListener::setVolume(1.0f);
}

// The record is taken by value, so the routine keeps its own copy across the waits and the
// caller's may go away. Objects can be destroyed during a wait, so they are held as references and
// tested again afterwards.
Routine GameManager::Spawn(EnemyData R) {
    auto& points = *R.spawnPoints;
    std::erase_if(points, [](const Ref<SpawnPoint>& p) { return !p; });
    if (R.inSpawn) co_return;
    R.inSpawn = true;
    co_await WaitEndOfFrame{};
    Ref<SpawnPoint> first;  // the first point that is valid now
    // List order decides: with the first point invalid and the next two valid, the second is used.
    // If none is valid the routine ends without an enemy and does not try again.
    for (auto& p : *R.spawnPoints)
        if (p && p->isValid()) {
            first = p;
            break;
        }
    if (!first) co_return;
    co_await WaitSeconds{kSpawnDelay};
    SpawnPoint* at = first.get();
    if (!at) co_return;  // removed during the wait
    // Position and rotation are read after the delay, so a point that moved meanwhile spawns the
    // enemy at its new place.
    SceneObject* enemy =
        engine().instantiate(R.prefab, at->transform().position(), at->transform().rotation());
    if (!enemy) co_return;
    enemy->setName(R.name);
    AIMotor* motor = enemy->getComponent<AIMotor>();
    if (motor) motor->onDead.bind(*this, [this](SceneObject* obj) { OnDead(obj); });
    R.onSpawn.invoke();
    // A prefab without an AIMotor still adds an entry, an empty one, so code walking this list
    // must test each reference.
    aiSpawnedList.emplace_back(motor);
    Ref<AIController> controller = enemy->getComponent<AIController>();
    ObjectRef enemyRef(enemy);
    co_await WaitSeconds{kSpawnActivateDelay};
    SceneObject* e = enemyRef.get();
    if (!e) co_return;
    // The enemy's behaviour is released only after the second delay. A record without a waypoint
    // area leaves the controller's own in place.
    if (auto* behaviour = e->getComponent<BehaviourController>()) behaviour->stopped = false;
    if (AIController* c = controller.get())
        if (R.waypointArea) c->waypointArea = R.waypointArea;
}

void GameManager::SpawnEnemy(const EnemyData& enemyToSpawn) {
    startRoutine(Spawn(enemyToSpawn));
}

// Starts the first record in levelComponent with this name; later duplicates are ignored, and an
// unknown name does nothing.
void GameManager::SpawnEnemyDeath(const std::string& name) {
    for (const EnemyData& d : levelComponent.enemies)
        if (d.name == name) {
            startRoutine(Spawn(d));
            return;
        }
}

void GameManager::StartFunctionForCamera() {
    Camera* main = Camera::main();
    SceneObject* g = guiCamera.get();
    if (!main || !g) return;
    // The main camera's pose is copied before activation, so the GUI camera does not appear at its
    // old place first.
    g->transform().setPosition(main->transform().position());
    g->transform().setRotation(main->transform().rotation());
    g->setActive(true);
}

void GameManager::_CutSceneEnded() {
    if (SceneObject* c = cutScene.get()) c->setActive(false);
    // These two calls are the ones onEnable() and start() held back for the cut scene.
    EnableFunction();
    InStartGameSetting();
    setTrainAudio(true);
    engine().time().timeScale = 1.0f;
    if (SceneObject* ui = fpsUIPanel.get())
        if (SceneObject* overlay = ui->child(kIntroOverlayChild))
            if (Image* img = overlay->getComponent<Image>())
                engine().subsystem<Tweens>().fade(*img, 0.0f, 0.75f);
}

}  // namespace salvo
