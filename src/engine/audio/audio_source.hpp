#pragma once
// An audio source: plays its clip (and one-shot clips) on the scene. Headless, nothing is heard,
// but what is playing is exact: a voice's position advances with elapsed game time (or real time
// when `ignoreTimeScale` is set) times |pitch|, so time scale 0 holds every voice and pitch 2
// finishes a clip in half the time. Pitch changes apply to the voices already playing.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/component.hpp"

namespace salvo {

class AudioSource : public Component {
  public:
    AudioSource();

    AudioClipRef clip;
    bool loop = false;
    bool playOnEnable = false;
    // Mixer this source feeds, when any (authoring only; the mixer's parameters are not applied).
    AudioMixerRef output;

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p);
    // Clock of the voices: real (unscaled) time instead of game time. Voices keep their place.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool on);

    // Plays `clip` from its start (restarting it when it plays). Nothing happens, with a log line,
    // when the source is disabled or not active in the scene; nothing happens without a clip.
    void play();
    // Plays `c` once on top of whatever plays, scaled by `volumeScale`; the main clip goes on.
    void playOneShot(AudioClipRef c, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();

    // True while the clip or any one-shot is still sounding.
    bool isPlaying() const;
    // Playback position of the clip in clip seconds (0 when it does not play).
    float time() const;
    // What a player hears from this source: volume × listener volume while it plays, else 0.
    float audibleVolume() const;
    // Names of the clips sounding now (the clip first, then one-shots in start order).
    std::vector<std::string> playingClips() const;

    // Counters for checks: how often play() and playOneShot() took effect.
    int playCount() const { return playCount_; }
    int oneShotCount() const { return oneShotCount_; }
    const std::string& lastOneShotClip() const { return lastOneShot_; }

    void onEnable() override;
    void onDisable() override;

  private:
    struct Voice {
        AudioClipRef clip;
        double position = 0;  // clip seconds at `base`
        double base = 0;      // clock reading when `position` was taken
        float volumeScale = 1;
    };
    double clock() const;
    double positionOf(const Voice& v) const;
    bool sounding(const Voice& v, bool looping) const;
    void rebase();

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool ignoreTimeScale_ = false;
    bool mainActive_ = false;
    Voice main_;
    mutable std::vector<Voice> oneShots_;
    int playCount_ = 0;
    int oneShotCount_ = 0;
    std::string lastOneShot_;
};

}  // namespace salvo
