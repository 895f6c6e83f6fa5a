// Audio: what plays, for how long under pitch and time scale, the listener volume, mixers.
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// One speaker with a 1 s clip is stepped in 0.1 s frames, and the tests read back what it reports
// as playing, its position and its volume. Clip position advances by frame time times time scale
// times pitch, unless the source ignores the time scale. One-shots play beside the main clip and
// count towards isPlaying(). The last test covers mixer parameters, which need no source.
class Audio : public testing::EngineTest {
  protected:
    AudioSource* source_ = nullptr;
    void SetUp() override {
        loadScene([this](Engine& e) {
            source_ = e.createObject("speaker").addComponent<AudioSource>();
            source_->clip = AudioClip::make("bark", 1.0f);
        });
        engine().setFrameTime(0.1f);
    }
};

TEST_F(Audio, PlayingStateFollowsGameTimeTimesPitch) {
    struct Case {
        float pitch, timeScale;
        int framesStillPlaying;  // 0.1 s frames after which the 1 s clip still plays
    };
    // At pitch 2, four frames use 0.8 s of the clip and six use 1.2 s. At half pitch or half time
    // scale, 19 frames use 0.95 s. A pitch of -1 lasts as long as a pitch of 1.
    for (Case c : {Case{1, 1, 9}, Case{2, 1, 4}, Case{0.5f, 1, 19}, Case{1, 0.5f, 19}, Case{-1, 1, 9}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale);
        engine().time().timeScale = c.timeScale;
        source_->setPitch(c.pitch);
        source_->play();
        EXPECT_TRUE(source_->isPlaying());
        engine().runFrames(c.framesStillPlaying);
        EXPECT_TRUE(source_->isPlaying());
        EXPECT_EQ(source_->playingClips(), std::vector<std::string>{"bark"});
        // Two more frames go clearly past the end, so rounding at exactly 1 s cannot decide the
        // result.
        engine().runFrames(2);
        EXPECT_FALSE(source_->isPlaying());
        EXPECT_EQ(source_->audibleVolume(), 0.0f);
    }
}

TEST_F(Audio, TimeScaleZeroHoldsAndRealTimeSourcesIgnoreIt) {
    source_->play();
    engine().time().timeScale = 0;
    engine().runFrames(50);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
    // The 5 s spent at time scale 0 are not caught up: nine frames later the position is 0.9 s,
    // counted from 0.
    source_->setIgnoreTimeScale(true);  // the clip goes on from where it stood
    engine().runFrames(9);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.9f, 1e-4);
    engine().runFrames(2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(Audio, PitchChangeMidClipAppliesFromThenOn) {
    source_->play();
    engine().runFrames(5);  // 0.5 s at pitch 1
    source_->setPitch(0.5f);
    // The position is 0.5 + 9 * 0.1 * 0.5 = 0.95 s. The first half keeps its old speed, and two
    // more frames reach 1.05 s and end the clip.
    engine().runFrames(9);  // 0.45 more clip seconds
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.95f, 1e-4);
    engine().runFrames(2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(Audio, LoopPlaysUntilStoppedAndReplayRestarts) {
    source_->loop = true;
    source_->play();
    // 2.5 s of a 1 s loop is two full plays and a half, so time() reports the position within the
    // current play.
    engine().runFrames(25);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4);
    // Playing again while the clip is running starts it from 0 and counts as a second play.
    source_->play();
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
    EXPECT_EQ(source_->playCount(), 2);
    source_->stop();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(Audio, OneShotsCountAsPlayingAndLeaveTheClipAlone) {
    source_->playOneShot(AudioClip::make("click", 0.25f));
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->lastOneShotClip(), "click");
    // 0.3 s outlasts the 0.25 s one-shot, and the main clip was never started.
    engine().runFrames(3);
    EXPECT_FALSE(source_->isPlaying());
    source_->play();
    source_->playOneShot(AudioClip::make("shot", 0.2f));
    // The main clip comes first, followed by the one-shots.
    EXPECT_EQ(source_->playingClips(), (std::vector<std::string>{"bark", "shot"}));
    // A null clip is not counted, so the total stays at two: click and shot. stop() then ends the
    // one-shots along with the main clip.
    source_->playOneShot(nullptr);  // nothing to play
    EXPECT_EQ(source_->oneShotCount(), 2);
    source_->stop();
    EXPECT_TRUE(source_->playingClips().empty());
}

TEST_F(Audio, DisabledSourceRefusesToPlayAndDisablingSilences) {
    source_->play();
    // Disabling the source ends playback at once, and play() on a disabled source only logs a
    // warning. Deactivating its object silences it too.
    source_->setEnabled(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(log_->contains("cannot play"));
    source_->setEnabled(true);
    source_->play();
    source_->object().setActive(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->object().setActive(true);
    source_->clip = nullptr;
    source_->play();  // no clip: silent, no crash
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(Audio, ListenerVolumeScalesWhatIsHeard) {
    source_->setVolume(0.5f);
    source_->play();
    EXPECT_FLOAT_EQ(source_->audibleVolume(), 0.5f);
    // What is heard is the source volume times the listener volume, so muting the listener leaves
    // the source running.
    AudioListener::setVolume(0);
    EXPECT_FLOAT_EQ(source_->audibleVolume(), 0.0f);
    EXPECT_TRUE(source_->isPlaying());  // muted, still playing
    // Both volumes are clamped to the range 0 to 1: 3 becomes 1, and -1 becomes 0.
    AudioListener::setVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    source_->setVolume(-1);
    EXPECT_FLOAT_EQ(source_->volume(), 0.0f);
}

TEST_F(Audio, MixerSetsOnlyExposedParameters) {
    auto mixer = AudioMixer::make("Music");
    mixer->exposeParameter("MusicVol");
    EXPECT_TRUE(mixer->setFloat("MusicVol", 20 * std::log10(0.5f)));
    EXPECT_NEAR(mixer->value("MusicVol"), -6.0206f, 1e-3);
    // log10(0) is minus infinity, and the mixer must store it rather than reject it.
    EXPECT_TRUE(mixer->setFloat("MusicVol", 20 * std::log10(0.0f)));  // silence is minus infinity dB
    EXPECT_TRUE(std::isinf(mixer->value("MusicVol")));
    // A failed read must leave the caller's variable alone, so 7 has to survive. Three failed
    // calls with one name log a single warning.
    float out = 7;
    EXPECT_FALSE(mixer->setFloat("Missing", 1));
    EXPECT_FALSE(mixer->setFloat("Missing", 2));
    EXPECT_FALSE(mixer->getFloat("Missing", out));
    EXPECT_EQ(out, 7);
    EXPECT_EQ(log_->count("exposes no parameter 'Missing'"), 1);
}

}  // namespace
}  // namespace salvo
