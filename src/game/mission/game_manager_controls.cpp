// The mission controller's in-play controls: quick toggles, zoom, grenades, reload, pause, focus.
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_component.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/player/input_control.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/touch/touch_button.hpp"

namespace salvo {

namespace {
// Empty references are skipped, so a scene may leave any of these objects unassigned.
void setActive(const ObjectRef& r, bool on) {
    if (SceneObject* o = r.get()) o->setActive(on);
}
void click() {
    if (AudioManager* am = AudioManager::Instance.get()) am->ClickSFX();
}
}  // namespace

void GameManager::setTouchButtonEnabled(const ObjectRef& o, bool on) {
    if (SceneObject* x = o.get())
        if (auto* b = x->getComponent<TouchButton>()) b->setEnabled(on);
}

void GameManager::frameStep() {
    WeaponInventory* inv = playerWaeapons.get();
    if (SceneObject* z = zoomButton.get()) {
        bool show = inv && inv->currentWeapon != 0;
        // Compared first, so the active state is written only on a change of weapon, not every
        // frame. Index 0 hides the button, as does a missing inventory.
        if (z->activeSelf() != show) z->setActive(show);
    }
}

// Flips the running state only. The stored AutoShoot setting is not written, so InStartGameSetting
// brings the stored choice back at the next start of play.
void GameManager::ToggleAutoFire() {
    click();
    AutoFire* af = AutoFire::instance.get();
    if (!af) return;
    if (!af->isautoFire) {
        af->isautoFire = true;
        for (auto& b : fireButton) setActive(b, false);
        if (Image* i = shootImage.get()) i->sprite = checkSprite;
    } else {
        for (auto& b : fireButton) setActive(b, true);
        af->isautoFire = false;
        if (Image* i = shootImage.get()) i->sprite = UncheckSprite;
        // The fire buttons have just come back, so a hold left over from before must not carry on
        // as if one were pressed.
        releaseFireHold();
    }
}

// Like ToggleAutoFire, this leaves the stored AutoAim setting alone and does nothing beyond the
// click when no assist exists.
void GameManager::ToggleAutoAim() {
    click();
    AutoAimAssist* aim = AutoAimAssist::Instance.get();
    if (!aim) return;
    if (!aim->updateAim) {
        aim->updateAim = true;
        if (Image* i = aimImage.get()) i->sprite = checkSprite;
    } else {
        if (Image* i = aimImage.get()) i->sprite = UncheckSprite;
        aim->updateAim = false;
    }
}

void GameManager::ZoomToggle(bool state) {
    Image* icon = nullptr;
    if (SceneObject* z = zoomButton.get())
        if (SceneObject* c0 = z->child(0))
            if (SceneObject* c1 = c0->child(0)) icon = c1->getComponent<Image>();
    if (state) {
        // The crosshair is hidden by alpha and not by deactivation, because its active state
        // belongs to pause and mission end; the two ways of hiding stay independent.
        if (CanvasGroup* g = crossHairCG.get()) g->setAlpha(0.0f);
        if (icon) icon->color = Color(0, 1, 0, 1);
    } else {
        if (icon) icon->color = Color::white();
        if (CanvasGroup* g = crossHairCG.get()) g->setAlpha(1.0f);
    }
}

void GameManager::GrenadButtonPressed() {
    grenadeNum -= 1;
    if (Text* t = grenadeText.get()) t->text = std::to_string(grenadeNum);
    // Starting from 4 with no pickups, the fourth call leaves 0 and disables the button. The count
    // itself has no floor here.
    if (grenadeNum <= 0) setTouchButtonEnabled(grenadeButton, false);
}

void GameManager::GrenadePicked() {
    grenadeNum += 1;
    if (Text* t = grenadeText.get()) t->text = std::to_string(grenadeNum);
    if (SceneObject* b = grenadeButton.get()) pulse(*b, 1.85f, 0.2f);
    // Needed when the count had reached 0, since GrenadButtonPressed disabled the button then.
    setTouchButtonEnabled(grenadeButton, true);
}

void GameManager::ShowReloadImage(bool canShow) {
    if (canShow) {
        setActive(reloadImage, true);
        // The image is activated before its tween restarts, and restart rather than play makes a
        // later reload begin from the start of the animation.
        if (SceneObject* r = reloadImage.get())
            if (SceneObject* c = r->child(0))
                if (auto* tc = c->getComponent<TweenComponent>()) tc->restart();
        setTouchButtonEnabled(zoomButton, false);
        setTouchButtonEnabled(nextGun, false);
        setTouchButtonEnabled(grenadeButton, false);
    } else {
        setActive(reloadImage, false);
        setTouchButtonEnabled(zoomButton, true);
        setTouchButtonEnabled(nextGun, true);
        // With 0 grenades the button stays disabled; enabling it without this test would undo what
        // GrenadButtonPressed did.
        if (grenadeNum > 0) setTouchButtonEnabled(grenadeButton, true);
    }
}

// OnPressPauseNext is the counterpart and restores each of these by hand, so a panel hidden or a
// sound stopped here needs its line there too.
void GameManager::OnPressPauseButton() {
    setTrainAudio(false);
    click();
    engine().time().timeScale = 0.0f;
    setActive(crossHair, false);
    setActive(gamePlayPanel, false);
    setActive(uiCnavas, false);
    HudNavigation::setAll(false);
    if (AudioManager* am = AudioManager::Instance.get()) {
        am->StopPlayigRandomVoices();
        if (AudioSource* m = am->gamePlayMusicAudioSource.get()) m->stop();
    }
}

void GameManager::OnPressPauseNext() {
    setTrainAudio(true);
    click();
    engine().time().timeScale = 1.0f;
    setActive(crossHair, true);
    setActive(gamePlayPanel, true);
    setActive(uiCnavas, true);
    HudNavigation::setAll(true);
    if (WeaponBehaviour* w = engine().findFirst<WeaponBehaviour>()) w->cancelWeaponPull(false);
    // A press that began before the pause may have ended while the game was stopped, so the hold
    // is dropped before play goes on.
    releaseFireHold();
    if (AudioManager* am = AudioManager::Instance.get()) {
        am->StartPlayingDogSound();
        am->StartPlayingRandomVoices();
        // Resuming respects the music setting, as the start of play does.
        if (engine().prefs().getInt(pref_keys::Music) == 1)
            if (AudioSource* m = am->gamePlayMusicAudioSource.get()) m->play();
    }
    if (SceneObject* p = playerObj.get())
        if (auto* pc = p->getComponent<PlayerController>())
            if (SceneObject* overlay = pc->lowHealthOverlay.get(); overlay && overlay->activeSelf())
                overlay->setActive(false);
}

void GameManager::onApplicationFocus(bool hasFocus) {
    if (!hasFocus && !inCutScene) releaseFireHold();
}

// Going to the background drops the hold, as its release may not arrive; coming back changes
// nothing.
void GameManager::onApplicationPause(bool paused) {
    if (paused) releaseFireHold();
}

}  // namespace salvo
