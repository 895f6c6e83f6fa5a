#pragma once
// The sound desk of a mission scene: music, clicks, the headshot sound, random enemy voices, dog
// barks outside "Subway", bullet sounds when the player is hit, and the two volume sliders.
// Callers reach it through AudioManager::Instance (absent until one has woken).
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace salvo {

class AudioManager : public Component {
  public:
    static inline EngineLocal<Ref<AudioManager>> Instance;

    // A slider at 0 would ask the mixer for minus infinity decibels; this is the mixer's floor.
    static constexpr float kMixerFloorDb = -80.0f;

    AudioClipRef menuPressClip;
    AudioClipRef menuMusic;
    AudioClipRef clickSound;
    AudioMixerRef musicMixer;
    AudioMixerRef soundsMixer;
    std::vector<Ref<AudioSource>> enemyBulletMissedSfxAudioSources;
    std::vector<Ref<AudioSource>> randomAudioSources;
    Ref<AudioSource> gamePlayMusicAudioSource;
    Ref<AudioSource> headshotAudioSource;
    Ref<AudioSource> dogAudioSource;
    Ref<AudioSource> clickAudioSource;
    bool playRandomVoices = false;
    bool playdogSound = false;
    std::vector<bool> randomPlayArray{false, false, true, true, false};
    RoutineHandle randomVoiceCoroutine;
    RoutineHandle dogsoundRoutine;

    AudioManager();
    void wake() override;
    void start() override;

    void ClickSFX();
    void PlayHeadShotSound();
    void StartPlayingRandomVoices();
    void StopPlayigRandomVoices();
    void StartPlayingDogSound();
    void playRandomEnemyBulletImpactAudio();
    void Volume_Controller(float val);
    void Sounds_Controller(float val);
    void setGamePlayMusicVolume(float volume);
    Routine PlayRandomVoicesCoroutine();
    void playRandomVoice();
    Routine PlayDogSoundCoroutine();

    // 20 × log10(val), never below the mixer's floor.
    static float sliderToDecibels(float val);

  private:
    void PlayDogSound();
    bool inSubway() const;
};

}  // namespace salvo
