// The menu's settings panel: switches that act and store at once, the slider stored only on OK,
// and the set-up from the stored values.
#include "game/menu/setting_panel.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/progress/missions.hpp"
#include "game/services/music_player.hpp"
#include "menu_fixture.hpp"

namespace salvo::testing {
namespace {

// Works the settings panel through its buttons and slider and compares three things: the stored
// key, the sprite on the button and the effect on the audio. Switches write their key on the
// press, while the slider's value waits for OK. Loading the menu again stands in for the next
// start, since the panel then sets itself up from the stored values. The click sound comes from
// the MenuManager object and the music from the MusicPlayer, so each has its own helper.
class Settings : public MenuTest {
  protected:
    SettingPanel& panel() { return *engine().findFirst<SettingPanel>(); }
    float volume() { return engine().subsystem<AudioSettings>().listenerVolume(); }
    std::string sprite(const std::string& name) { return find(name).getComponent<Image>()->spriteName(); }
    AudioSource& music() { return *engine().findFirst<MusicPlayer>()->getComponent<AudioSource>(); }
    AudioSource& click() { return *find("MenuManager").getComponent<AudioSource>(); }
    void openSettings() {
        ASSERT_TRUE(go("SettingsButton"));
        ASSERT_EQ(at("SettingsPanel"), MenuUIAninmation::kPanelShown);
    }
};

TEST_F(Settings, SoundOffSilencesEverythingAtOnceAndStaysOffAtTheNextStart) {
    openMenu();
    openSettings();
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    ASSERT_TRUE(press("SoundButton"));
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::Sound), 0);
    EXPECT_EQ(sprite("SoundButton"), "Uncheck");
    // OK is pressed for its click. Sound off works through the listener volume: the source still
    // plays, but its audible volume is 0.
    ASSERT_TRUE(press("OKButton"));
    EXPECT_TRUE(click().isPlaying()) << "the click plays";
    EXPECT_FLOAT_EQ(click().audibleVolume(), 0.0f) << "and is not heard";
    EXPECT_FLOAT_EQ(music().audibleVolume(), 0.0f);
    // The audio settings outlive a scene load, so the volume is raised by hand first. A 0 after
    // the load can then only come from the stored key.
    engine().subsystem<AudioSettings>().setListenerVolume(1.0f);  // as a fresh run would start
    openMenu();
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_EQ(sprite("SoundButton"), "Uncheck");
}

TEST_F(Settings, MusicStartsAndStopsTheMenuMusic) {
    openMenu();
    EXPECT_TRUE(music().isPlaying());
    // The switch is pressed without opening the panel, as it works from wherever the panel stands.
    ASSERT_TRUE(press("MusicButton"));
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(engine().prefs().getInt(pref_keys::Music), 0);
    ASSERT_TRUE(press("MusicButton"));
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(Settings, TheSliderIsStoredOnlyOnOk) {
    openMenu();
    openSettings();
    Slider* s = panel().sensitvitySlider.get();
    EXPECT_FLOAT_EQ(s->value(), 0.3f);
    // Half a second of frames would reveal a write made while the slider moves; the store must
    // still hold 0.3.
    s->setValue(0.8f);
    engine().runSeconds(0.5);
    EXPECT_FLOAT_EQ(engine().prefs().getFloat(pref_keys::Sensitivity), 0.3f);
    ASSERT_TRUE(go("OKButton"));
    EXPECT_FLOAT_EQ(engine().prefs().getFloat(pref_keys::Sensitivity), 0.8f);
    openMenu();
    EXPECT_FLOAT_EQ(panel().sensitvitySlider->value(), 0.8f) << "read again at the next start";
}

// The menu loaded on a store that has none of the keys (no first-run step has written them).
class SettingsOnAnEmptyStore : public EngineTest {
  protected:
    // Loads the menu directly and skips the splash that MenuTest goes through, so the panel meets
    // missing keys.
    void SetUp() override {
        engine().subsystem<ServiceHub>();
        addStartScenes(engine(), gunCatalogue());
        engine().loadScene(kMenuScene);
        engine().runSeconds(1.0);
    }
};

TEST_F(SettingsOnAnEmptyStore, MissingKeysReadOffAndTheSliderKeepsAboveZero) {
    SettingPanel& panel = *engine().findFirst<SettingPanel>();
    // A missing key reads as 0, which counts as off for each of the four switches.
    for (const Ref<Image>& i : {panel.soundImage, panel.musicImage, panel.shootImage, panel.aimImage})
        EXPECT_EQ(i->spriteName(), "Uncheck");
    EXPECT_FLOAT_EQ(engine().subsystem<AudioSettings>().listenerVolume(), 0.0f);
    Slider* s = panel.sensitvitySlider.get();
    EXPECT_GT(s->value(), 0.0f) << "a stored 0 would freeze the view";
    // The missing sensitivity also reads as 0 and is raised to the slider's minimum. Saving then
    // writes that minimum, so a 0 does not get back into the store.
    EXPECT_FLOAT_EQ(s->value(), s->minValue);
    panel.SavePrefs();
    EXPECT_GT(engine().prefs().getFloat(pref_keys::Sensitivity), 0.0f);
}

TEST_F(Settings, TogglingTwiceRestoresKeyAndSprite) {
    openMenu();
    struct Switch {
        const char* button;
        const char* key;
    };
    for (Switch w : {Switch{"SoundButton", pref_keys::Sound}, Switch{"MusicButton", pref_keys::Music},
                     Switch{"ShootButton", pref_keys::AutoShoot}, Switch{"AimButton", pref_keys::AutoAim}}) {
        // The starting sprite and key are read and not assumed, so the check holds whether a
        // switch begins on or off. The first press must change both and the second must bring both
        // back, which keeps picture and key in step.
        std::string before = sprite(w.button);
        int key = engine().prefs().getInt(w.key);
        ASSERT_TRUE(press(w.button));
        EXPECT_NE(sprite(w.button), before) << w.button;
        EXPECT_NE(engine().prefs().getInt(w.key), key) << w.key;
        ASSERT_TRUE(press(w.button));
        EXPECT_EQ(sprite(w.button), before) << w.button;
        EXPECT_EQ(engine().prefs().getInt(w.key), key) << w.key;
    }
}

}  // namespace
}  // namespace salvo::testing
