// The level list of MenuManager: card looks from the stored progress, the scroll to it, and the
// start of a reached mission.
#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_table.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"

namespace salvo {

namespace {

// Accepts a null object and one without a Text, so results of cardChild can be passed straight in;
// setActive below takes null as well.
void setText(SceneObject* o, const char* text) {
    if (Text* t = o ? o->getComponent<Text>() : nullptr) t->text = text;
}

void setActive(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// The enum value is the child's position under the card, so the order of children in the scene
// matters. Null when the card is absent or has too few children.
SceneObject* MenuManager::cardChild(size_t card, CardChild child) const {
    if (card >= levelCards.size()) return nullptr;
    RectTransform* r = levelCards[card].get();
    if (!r || r->object().childCount() <= static_cast<size_t>(child)) return nullptr;
    return r->object().child(static_cast<size_t>(child));
}

void MenuManager::LevelStartFunction() {
    PrefStore& p = engine().prefs();
    // Read as the nearest sound value: a damaged store shows as the progress it can mean.
    int passed = progress::passedLevels(p);
    // Both keys are read afresh on every pass; cards the scene lacks are skipped.
    for (int c = 1; c < p.getInt(pref_keys::TotalLevels); ++c) {
        if (static_cast<size_t>(c) >= levelCards.size()) break;
        // The loop marks cards below passed as completed, and the branch after it then corrects
        // the one in progress. With passed at 4, cards 1 to 3 get "Completed" and card 3 is
        // changed to "In Progress".
        bool reached = c < passed;
        setActive(cardChild(c, kUnlockedLook), reached);
        setActive(cardChild(c, kLockedLook), !reached);
        setText(cardChild(c, kStatusLabel), reached ? "Completed" : "Locked");
    }
    // With every mission passed none is in progress, so the marker goes to the last card.
    if (passed == kAllPassed) {
        setText(cardChild(0, kStatusLabel), "Completed");
        setText(cardChild(kMissionCount - 1, kStatusLabel), "Completed");
        setActive(cardChild(kMissionCount - 1, kCurrentMarker), true);
    } else {
        // Levels count from 1 and cards from 0, so level 4 is card 3.
        size_t card = static_cast<size_t>(passed - 1);
        setActive(cardChild(card, kCurrentMarker), true);
        setText(cardChild(card, kStatusLabel), "In Progress");
    }
}

void MenuManager::LevelSliderHandler(int level) {
    if (level < 1 || level > kAllPassed) return;
    Scrollbar* s = levelSelectionScrollbar.get();
    if (!s) return;
    // Levels up to 3 stay at the start of the list, and each further level adds 0.025: level 13
    // scrolls to 0.25.
    float target = std::clamp(static_cast<float>(level - 3) * 0.025f, 0.0f, 1.0f);
    engine().subsystem<Tweens>().value(*s, target, 0.3f).setEase(Ease::Flash);
}

void MenuManager::OnPressLevelCardButton(int num) {
    PrefStore& p = engine().prefs();
    // An equal number passes, since that is the mission in progress. Numbers below 1 pass as well
    // and are turned away by the next check.
    if (progress::passedLevels(p) < num) return;
    if (num < 1 || num > kMissionCount) {
        logWarning("menu: a level card asked for level " + std::to_string(num) + ", which is not a mission");
        return;
    }
    // Tested before lock() and before anything is stored, so a press that arrives while the menu
    // is busy changes nothing.
    if (busy()) return;
    lock();
    ClickSFX();
    for (int i = 0; i < p.getInt(pref_keys::TotalLevels); ++i) {
        if (static_cast<size_t>(i) >= levelCards.size()) break;
        // Moves the marker to the chosen card and clears it on the others: level 3 marks card 2.
        setActive(cardChild(static_cast<size_t>(i), kCurrentMarker), num == i + 1);
    }
    // Written before levelNext, so the chosen level is already in the store when that runs.
    p.setInt(pref_keys::CurrentLevel, num);
    levelNext();
}

void MenuManager::SceneNameFunction(std::string sceneName) {
    // Has to be called before LoadNextScene, which looks this name up.
    sceneToLoad = std::move(sceneName);
}

void MenuManager::LoadNextScene() {
    // The name serves only to find the index, and the scene is loaded by that index. A name that
    // matches none of the environment scenes falls through to the recovery below.
    for (int index = kDustScene; index < kDustScene + kEnvironmentScenes; ++index)
        if (sceneToLoad == environmentSceneName(index)) {
            missionLoad = engine().loadSceneAsync(index);
            return;
        }
    // Without a scene the overlay would stay up for ever: give the player the level screen back.
    logError("menu: no environment scene to load (scene name \"" + sceneToLoad +
             "\"); bind SceneNameFunction on the level cards. Back to the level list.");
    MenuUIAninmation* ui = uiAnimation.get();
    if (!ui) return;
    if (SceneObject* l = ui->loadingScreen.get()) l->setActive(false);
    if (Slider* s = ui->loadingSlider.get()) {
        // A tween still running would move the slider again after it is put back to 0.
        engine().subsystem<Tweens>().killTweensOf(*s);
        s->setValue(0.0f);
    }
    ui->returnToLevelList();
}

void MenuManager::TestUnlockLevels() {
    engine().prefs().setInt(pref_keys::PassedLevels, kAllPassed);
    engine().prefs().setInt(pref_keys::CurrentLevel, kMissionCount);
    // Comes last because it redraws the cards from the stored progress.
    LevelStartFunction();
}

}  // namespace salvo
