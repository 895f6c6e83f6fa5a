/*
 * Copies the stored settings into the panel's widgets when it starts, then writes each change back
 * to the store. The buttons' handlers are registered by name as operations in the constructor. A
 * press flips the stored flag and the sprite together, while the slider's value is stored by
 * SavePrefs or when the panel is disabled.
 */
#include "game/mission/pause_settings.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/mission/game_manager.hpp"
#include "game/player/smooth_mouse_look.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"

namespace salvo {

PauseSettings::PauseSettings() {
    defineOperation("OnPressSoundButton", [this] { OnPressSoundButton(); });
    defineOperation("OnPressMusicButton", [this] { OnPressMusicButton(); });
    defineOperation("OnPressShootButton", [this] { OnPressShootButton(); });
    defineOperation("OnPressAimButton", [this] { OnPressAimButton(); });
    defineOperation("SavePrefs", [this] { SavePrefs(); });
}

void PauseSettings::start() {
    PrefStore& p = engine().prefs();
    if (Slider* s = sensitvitySlider.get()) s->setValue(progress::sensitivity(p));
    auto show = [&](Ref<Image>& img, const char* key) {
        if (Image* i = img.get()) i->sprite = p.getInt(key) != 0 ? checkSprite : UncheckSprite;
    };
    show(soundImage, pref_keys::Sound);
    show(shootImage, pref_keys::AutoShoot);
    show(aimImage, pref_keys::AutoAim);
}

void PauseSettings::OnPressSoundButton() {
    PrefStore& p = engine().prefs();
    GameManager* gm = GameManager::instance.get();
    if (p.getInt(pref_keys::Sound) != 0) {
        if (Image* i = soundImage.get()) i->sprite = UncheckSprite;
        p.setInt(pref_keys::Sound, 0);
        // Unlike the shoot and aim toggles, this change also goes straight to the GameManager, if
        // there is one.
        if (gm) gm->DisableSounds();
    } else {
        if (Image* i = soundImage.get()) i->sprite = checkSprite;
        p.setInt(pref_keys::Sound, 1);
        if (gm) gm->EnableSounds();
    }
}

// The stored flag decides, not the sprite: 0 becomes 1 and any other value becomes 0, even with no
// image set.
void PauseSettings::toggle(const char* key, Ref<Image>& image) {
    PrefStore& p = engine().prefs();
    bool on = p.getInt(key) != 0;
    if (Image* i = image.get()) i->sprite = on ? UncheckSprite : checkSprite;
    p.setInt(key, on ? 0 : 1);
}

void PauseSettings::OnPressShootButton() {
    toggle(pref_keys::AutoShoot, shootImage);
}
void PauseSettings::OnPressAimButton() {
    toggle(pref_keys::AutoAim, aimImage);
}

void PauseSettings::SavePrefs() {
    if (Slider* s = sensitvitySlider.get()) engine().prefs().setFloat(pref_keys::Sensitivity, s->value());
}

void PauseSettings::onDisable() {
    Slider* s = sensitvitySlider.get();
    if (!s) return;
    engine().prefs().setFloat(pref_keys::Sensitivity, s->value());
    // The look control is sought on the parent of the main camera's object; if any link is
    // missing, only the stored value changes.
    if (Camera* main = Camera::main())
        if (SceneObject* parent = main->object().parent())
            if (auto* look = parent->getComponent<SmoothMouseLook>()) look->sensitivity = s->value();
}

}  // namespace salvo
