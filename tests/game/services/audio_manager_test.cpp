// The mission's sound desk and the menu music.
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/music_player.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Builds a scene with the sound manager and its sources, then counts how often each source plays
// under timed loops, pauses and direct calls. The build step creates the sources and hands them to
// the manager; its scene name matters because barks are off in the subway. The voice and bark
// loops run on game time, so tests advance the engine to reach the next line. The last test uses a
// plain scene for the menu music.
class AudioDesk : public testing::EngineTest {
  protected:
    AudioManager* audio = nullptr;
    std::vector<AudioSource*> voices, bullets;
    AudioSource *dog = nullptr, *click = nullptr, *headshot = nullptr, *music = nullptr;

    // The clip length counts, because a source that is still playing is skipped in several tests.
    static AudioSource* source(Engine& e, const std::string& name, float clipLength) {
        auto* s = e.createObject(name).addComponent<AudioSource>();
        s->clip = AudioClip::make(name, clipLength);
        return s;
    }
    void build(const std::string& sceneName, int voiceCount = 3, int bulletCount = 2) {
        // One frame is 1/16 s, so sums of frame times carry no rounding error.
        engine().setFrameTime(0.0625f);  // exact in binary: waits end on exact frames
        loadScene(
            [&](Engine& e) {
                audio = e.createObject("Audio").addComponent<AudioManager>();
                for (int i = 0; i < voiceCount; ++i) {
                    voices.push_back(source(e, "voice" + std::to_string(i), 1.0f));
                    audio->randomAudioSources.push_back(voices.back());
                }
                for (int i = 0; i < bulletCount; ++i) {
                    bullets.push_back(source(e, "bullet" + std::to_string(i), 0.3f));
                    audio->enemyBulletMissedSfxAudioSources.push_back(bullets.back());
                }
                dog = source(e, "dog", 2.0f);
                audio->dogAudioSource = dog;
                // This source has no clip of its own; the manager plays clickSound on it as a
                // one-shot.
                click = e.createObject("click").addComponent<AudioSource>();
                audio->clickAudioSource = click;
                audio->clickSound = AudioClip::make("click", 0.2f);
                headshot = source(e, "headshot", 0.5f);
                audio->headshotAudioSource = headshot;
                music = source(e, "music", 60.0f);
                audio->gamePlayMusicAudioSource = music;
                audio->musicMixer = AudioMixer::make("music");
                audio->musicMixer->exposeParameter("MusicVol");
                audio->soundsMixer = AudioMixer::make("sounds");
                // Both mixers expose the same parameter name, so a volume sent to the wrong mixer
                // would show only in which of them changed.
                audio->soundsMixer->exposeParameter("MusicVol");
            },
            sceneName);
    }
    // Adds up all voices, since the manager picks at random which one speaks.
    int voicePlays() const {
        int n = 0;
        for (auto* v : voices) n += v->playCount();
        return n;
    }
};

TEST_F(AudioDesk, InstanceIsTheWokenComponent) {
    build("Dust");
    EXPECT_EQ(AudioManager::Instance.get(), audio);
}

TEST_F(AudioDesk, VoiceLoopSpeaksFirstAfterThreeSecondsThenEveryThreeAndAHalfToEight) {
    build("Subway");
    engine().step();
    audio->StartPlayingRandomVoices();
    // Times are measured from the call that starts the loop, so the first entry is the opening
    // wait itself.
    double started = engine().time().time();
    std::vector<double> lines;
    int seen = 0;
    while (engine().time().time() - started < 120.0) {
        engine().step();
        if (voicePlays() != seen) {
            seen = voicePlays();
            lines.push_back(engine().time().time() - started);
        }
    }
    // Even at the longest waits, 3 s and then 8 s each, 120 s holds 15 lines: the fifteenth falls
    // at 3 + 14 × 8 = 115 s.
    ASSERT_GE(lines.size(), 15u);
    // The tolerance of 0.063 is just over one frame, because a wait can only end on a frame.
    EXPECT_NEAR(lines[0], 3.0, 0.063);
    double shortest = 100, longest = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        shortest = std::min(shortest, lines[i] - lines[i - 1]);
        longest = std::max(longest, lines[i] - lines[i - 1]);
    }
    EXPECT_GE(shortest, 3.5 - 0.063);
    EXPECT_LE(longest, 8.0 + 0.063);
    EXPECT_LT(shortest, 5.0) << "the waits spread over the range";
    EXPECT_GT(longest, 6.5);
    for (auto* v : voices) {
        EXPECT_GE(v->volume(), 0.2f);
        EXPECT_LE(v->volume(), 0.3f);
    }
    audio->StartPlayingRandomVoices();  // while it runs: nothing
    // Subway runs no bark loop, so the single routine is the first voice loop and the second start
    // added none.
    EXPECT_EQ(engine().routines().count(), 1u);
}

TEST_F(AudioDesk, ABusyVoiceHandsTheLineToTheNextAndTheLastToTheFirst) {
    build("Subway");
    bool sawLast = false, sawOther = false;
    for (int trial = 0; trial < 60 && !(sawLast && sawOther); ++trial) {
        // A copy of the generator gives the same draw without using it up, so the test knows in
        // advance which voice will be picked.
        Random peek = engine().random();  // the draw playRandomVoice is about to make
        int chosen = peek.range(0, 3);
        for (auto* v : voices) v->stop();
        voices[static_cast<size_t>(chosen)]->play();
        // Counted after the chosen voice was started by hand, so that play does not enter the
        // difference.
        std::vector<int> before;
        for (auto* v : voices) before.push_back(v->playCount());
        audio->playRandomVoice();
        // Wraps round the three voices: a busy 0 passes to 1, and a busy 2 passes to 0.
        int next = (chosen + 1) % 3;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(voices[static_cast<size_t>(i)]->playCount() - before[static_cast<size_t>(i)],
                      i == next ? 1 : 0);
        (chosen == 2 ? sawLast : sawOther) = true;
    }
    EXPECT_TRUE(sawLast && sawOther);
}

// Empty source lists must pass quietly: no pick from an empty list and no complaint in the log,
// even with the voice loop started.
TEST_F(AudioDesk, NoSourcesMeanNoSound) {
    build("Dust", 0, 0);
    audio->playRandomVoice();
    audio->playRandomEnemyBulletImpactAudio();
    audio->StartPlayingRandomVoices();
    engine().runSeconds(20.0);
    EXPECT_FALSE(log_->contains("missing"));
}

TEST_F(AudioDesk, BarksEveryFiveSecondsOutsideSubwayAndPauseAndResumeStopAndRestartThem) {
    build("Dust");
    engine().step();
    EXPECT_EQ(dog->playCount(), 1) << "the start step barks";
    // Slightly over five seconds, so the bark due at 5 s falls inside the run. The ten seconds
    // after it bring the barks at 10 s and 15 s, making four.
    engine().runSeconds(5.01);
    EXPECT_EQ(dog->playCount(), 2);
    engine().runSeconds(10.0);
    EXPECT_EQ(dog->playCount(), 4);
    audio->StartPlayingRandomVoices();
    // Outside the subway one call stops both loops and cuts off the bark in progress.
    audio->StopPlayigRandomVoices();  // pause
    EXPECT_FALSE(dog->isPlaying());
    EXPECT_FALSE(audio->playdogSound);
    EXPECT_FALSE(audio->playRandomVoices);
    engine().runSeconds(20.0);
    EXPECT_EQ(dog->playCount(), 4);
    EXPECT_EQ(voicePlays(), 0);
    audio->StartPlayingDogSound();  // resume
    audio->StartPlayingRandomVoices();
    // Resuming barks at once, while the voices begin again with their opening wait of three
    // seconds.
    EXPECT_EQ(dog->playCount(), 5);
    engine().runSeconds(3.1);
    EXPECT_EQ(voicePlays(), 1);
}

TEST_F(AudioDesk, ABarkStillPlayingIsNotRestarted) {
    build("Snow");
    // Set before the first step, because that step already barks. The 7 s clip is still playing at
    // 5 s, so that turn is skipped, and the one at 10 s plays.
    dog->clip = AudioClip::make("long bark", 7.0f);
    engine().step();
    engine().runSeconds(5.01);
    EXPECT_EQ(dog->playCount(), 1);
    engine().runSeconds(5.0);
    EXPECT_EQ(dog->playCount(), 2);
}

TEST_F(AudioDesk, SubwayHasNoBarksAndPauseStopsOnlyTheVoices) {
    build("Subway");
    engine().step();
    audio->StartPlayingDogSound();
    engine().runSeconds(12.0);
    EXPECT_EQ(dog->playCount(), 0);
    // Stopping a loop that was never started must be harmless.
    audio->StopPlayigRandomVoices();  // before the voice loop ever ran
    EXPECT_FALSE(audio->playRandomVoices);
    audio->StartPlayingRandomVoices();
    audio->playdogSound = true;  // pausing in "Subway" does not touch the bark state
    audio->StopPlayigRandomVoices();
    EXPECT_FALSE(audio->playRandomVoices);
    EXPECT_TRUE(audio->playdogSound);
    // Longer than the opening wait, so a voice loop that had survived the stop would have spoken
    // by now.
    engine().runSeconds(10.0);
    EXPECT_EQ(voicePlays(), 0);
}

TEST_F(AudioDesk, LoopsHoldWhileTheGameIsPaused) {
    build("Dust");
    engine().step();
    audio->StartPlayingRandomVoices();
    engine().time().timeScale = 0.0f;
    // 400 frames of 1/16 s would be 25 s at normal speed, enough for several barks and voice lines
    // if the loops ignored the time scale.
    engine().runFrames(400);
    EXPECT_EQ(dog->playCount(), 1);
    EXPECT_EQ(voicePlays(), 0);
    engine().time().timeScale = 1.0f;
    engine().runSeconds(3.1);
    EXPECT_EQ(voicePlays(), 1);
}

TEST_F(AudioDesk, TwoClicksInOneFrameGiveOne) {
    build("Dust");
    engine().step();
    audio->ClickSFX();
    audio->ClickSFX();
    EXPECT_EQ(click->oneShotCount(), 1);
    EXPECT_EQ(click->lastOneShotClip(), "click");
    // Waits past the 0.2 s click clip, after which a new click is accepted.
    engine().runSeconds(0.3);
    audio->ClickSFX();
    EXPECT_EQ(click->oneShotCount(), 2);
}

TEST_F(AudioDesk, HeadshotSoundIsDroppedWhileItPlays) {
    build("Dust");
    audio->PlayHeadShotSound();
    audio->PlayHeadShotSound();
    EXPECT_EQ(headshot->playCount(), 1);
}

// Each call plays with a chance of about 0.4. Stopping the source after every call keeps a busy
// source from lowering the measured share, and 2000 calls keep chance variation well within 0.05.
TEST_F(AudioDesk, BulletSoundsPlayAboutTwoCallsInFiveAndNeverOnABusySource) {
    build("Dust", 3, 1);
    int plays = 0;
    const int calls = 2000;
    for (int i = 0; i < calls; ++i) {
        int before = bullets[0]->playCount();
        audio->playRandomEnemyBulletImpactAudio();
        plays += bullets[0]->playCount() - before;
        bullets[0]->stop();
    }
    EXPECT_NEAR(static_cast<double>(plays) / calls, 0.4, 0.05);
    bullets[0]->play();
    for (int i = 0; i < 50; ++i) audio->playRandomEnemyBulletImpactAudio();
    // The extra one is the play made by hand just above; the 50 calls on the busy source added
    // nothing.
    EXPECT_EQ(bullets[0]->playCount(), plays + 1);
}

// The slider becomes 20 × log10(value) decibels: 0.5 gives about −6.02 and 0.1 gives −20. Zero has
// no logarithm and 0.000001 would give −120, so both stop at the floor of −80.
TEST_F(AudioDesk, SlidersReachTheMixersInDecibelsWithAFloorForZero) {
    build("Dust");
    struct Case {
        bool music;
        float slider, decibels;
    };
    for (Case c : {Case{true, 1.0f, 0.0f}, Case{true, 0.5f, -6.0206f}, Case{false, 0.1f, -20.0f},
                   Case{true, 0.0f, -80.0f}, Case{false, 0.0f, -80.0f}, Case{true, 1e-6f, -80.0f}}) {
        SCOPED_TRACE(::testing::Message() << (c.music ? "music " : "sounds ") << c.slider);
        if (c.music)
            audio->Volume_Controller(c.slider);
        else
            audio->Sounds_Controller(c.slider);
        AudioMixer& m = c.music ? *audio->musicMixer : *audio->soundsMixer;
        EXPECT_NEAR(m.value("MusicVol"), c.decibels, 1e-3);
        // The store keeps the slider position itself and not the decibels.
        EXPECT_FLOAT_EQ(
            engine().prefs().getFloat(c.music ? pref_keys::GameMusicPref : pref_keys::GameSoundsPref, -1.0f),
            c.slider);
    }
    EXPECT_TRUE(log_->contains("music volum: val= 0.5"));
    EXPECT_TRUE(log_->contains("music volum: val= 1"));
}

// The source starts disabled, so setting the volume also has to enable it before it can play.
TEST_F(AudioDesk, MissionMusicIsEnabledSetAndPlayed) {
    build("Dust");
    music->setEnabled(false);
    audio->setGamePlayMusicVolume(0.7f);
    EXPECT_TRUE(music->enabled());
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    EXPECT_TRUE(music->isPlaying());
}

using MenuMusic = testing::EngineTest;

TEST_F(MenuMusic, PlaysOnlyWhenMusicIsOn) {
    for (int on : {0, 1}) {
        engine().prefs().setInt(pref_keys::Music, on);
        // Cleared on each pass, since the scene is rebuilt with a new source for each setting.
        AudioSource* src = nullptr;
        loadScene(
            [&](Engine& e) {
                auto& o = e.createObject("MenuMusic");
                src = o.addComponent<AudioSource>();
                src->clip = AudioClip::make("menu", 30.0f);
                o.addComponent<MusicPlayer>();
            },
            "MainMenu");
        engine().step();
        EXPECT_EQ(src->isPlaying(), on == 1) << "Music " << on;
    }
}

}  // namespace
}  // namespace salvo
