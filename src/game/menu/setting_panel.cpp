/*
 * Keeps the settings panel and the stored preferences in step. start() shows the stored values,
 * and each switch is stored as soon as it is pressed. The sensitivity slider is stored only by
 * SavePrefs(), which MenuUIAninmation calls when the panel is closed with OK.
 */
#include "game/menu/setting_panel.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/music_player.hpp"

namespace salvo {

SettingPanel::SettingPanel() {
    defineOperation("OnPressSoundButton", [this] { OnPressSoundButton(); });
    defineOperation("OnPressMusicButton", [this] { OnPressMusicButton(); });
    defineOperation("OnPressShootButton", [this] { OnPressShootButton(); });
    defineOperation("OnPressAimButton", [this] { OnPressAimButton(); });
    defineOperation("SavePrefs", [this] { SavePrefs(); });
}

void SettingPanel::show(const Ref<Image>& image, bool on) {
    if (Image* i = image.get()) i->sprite = on ? checkSprite : UncheckSprite;
}

void SettingPanel::start() {
    PrefStore& p = engine().prefs();
    if (Slider* s = sensitvitySlider.get()) s->setValue(p.getFloat(pref_keys::Sensitivity));
    bool sound = p.getInt(pref_keys::Sound) != 0;
    show(soundImage, sound);
    // Applies the stored choice as well as showing it, so a muted game stays muted after a
    // restart.
    engine().subsystem<AudioSettings>().setListenerVolume(sound ? 1.0f : 0.0f);
    show(musicImage, p.getInt(pref_keys::Music) != 0);
    show(shootImage, p.getInt(pref_keys::AutoShoot) != 0);
    show(aimImage, p.getInt(pref_keys::AutoAim) != 0);
}

// Any non-zero value counts as on: a stored 0 becomes 1 and returns true, a stored 1 becomes 0 and
// returns false.
bool SettingPanel::toggle(const char* key, const Ref<Image>& image) {
    PrefStore& p = engine().prefs();
    bool on = p.getInt(key) == 0;
    show(image, on);
    p.setInt(key, on ? 1 : 0);
    return on;
}

void SettingPanel::OnPressSoundButton() {
    bool on = toggle(pref_keys::Sound, soundImage);
    engine().subsystem<AudioSettings>().setListenerVolume(on ? 1.0f : 0.0f);
}

void SettingPanel::OnPressMusicButton() {
    bool on = toggle(pref_keys::Music, musicImage);
    MusicPlayer* player = engine().findFirst<MusicPlayer>();
    AudioSource* source = player ? player->getComponent<AudioSource>() : nullptr;
    // Without a player the choice is still stored and shown.
    if (!source) return;
    if (on)
        source->play();
    else
        source->stop();
}

void SettingPanel::OnPressShootButton() {
    toggle(pref_keys::AutoShoot, shootImage);
}

void SettingPanel::OnPressAimButton() {
    toggle(pref_keys::AutoAim, aimImage);
}

void SettingPanel::SavePrefs() {
    // Without a slider the stored value stays as it was.
    if (Slider* s = sensitvitySlider.get()) engine().prefs().setFloat(pref_keys::Sensitivity, s->value());
}

}  // namespace salvo
