/*
 * Plays a scene's sounds through audio sources set from outside, and turns slider positions into
 * mixer levels. Two repeating sounds, the voices and the dog, each run as a routine paired with a
 * flag that the routine tests again after every wait. The one-off sounds look at their source
 * first and mostly stay silent while it is busy. Source references are tested before use, so a
 * scene may leave some unset.
 */
#include "game/services/audio_manager.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo {

AudioManager::AudioManager() {
    // Bound to scene buttons and controls by name.
    defineOperation("ClickSFX", [this] { ClickSFX(); });
    defineOperation("PlayHeadShotSound", [this] { PlayHeadShotSound(); });
    defineOperation("StartPlayingRandomVoices", [this] { StartPlayingRandomVoices(); });
    defineOperation("StopPlayigRandomVoices", [this] { StopPlayigRandomVoices(); });
    defineOperation("StartPlayingDogSound", [this] { StartPlayingDogSound(); });
}

void AudioManager::wake() {
    Instance = this;
}

void AudioManager::start() {
    StartPlayingDogSound();
}

bool AudioManager::inSubway() const {
    return engine().activeSceneName() == kSubwaySceneName;
}

void AudioManager::ClickSFX() {
    AudioSource* s = clickAudioSource.get();
    if (s && !s->isPlaying()) s->playOneShot(clickSound);
}

void AudioManager::PlayHeadShotSound() {
    AudioSource* s = headshotAudioSource.get();
    if (s && !s->isPlaying()) s->play();
}

void AudioManager::StartPlayingRandomVoices() {
    // The flag keeps a second call from starting a second loop, which would double the voice
    // lines.
    if (playRandomVoices) return;
    playRandomVoices = true;
    randomVoiceCoroutine = startRoutine(PlayRandomVoicesCoroutine());
}

Routine AudioManager::PlayRandomVoicesCoroutine() {
    // The first line comes 3 seconds after the start. Later gaps of 3.5 to 8 seconds count from
    // the moment a line begins, since playing is not awaited.
    co_await WaitSeconds{3.0f};
    for (;;) {
        if (!playRandomVoices) co_return;
        playRandomVoice();
        co_await WaitSeconds{engine().random().range(3.5f, 8.0f)};
    }
}

void AudioManager::playRandomVoice() {
    int n = static_cast<int>(randomAudioSources.size());
    if (n == 0) return;
    Random& r = engine().random();
    int i = r.range(0, n);
    float v = r.range(0.2f, 0.3f);
    // A busy pick moves on to its neighbour, wrapping at the end: with 4 sources, a busy 3 gives
    // (3 + 1) % 4 = 0. Only one step is taken, so the neighbour is used whether or not it is
    // playing.
    if (AudioSource* s = randomAudioSources[static_cast<size_t>(i)].get(); s && s->isPlaying())
        i = (i + 1) % n;
    AudioSource* chosen = randomAudioSources[static_cast<size_t>(i)].get();
    if (!chosen) {
        logWarning("AudioManager: voice source " + std::to_string(i) + " is missing; no voice line");
        return;
    }
    chosen->setVolume(v);
    chosen->play();
}

void AudioManager::StopPlayigRandomVoices() {
    if (randomVoiceCoroutine) {
        stopRoutine(randomVoiceCoroutine);
        // Cleared together with the stop; if it stayed true, the next StartPlayingRandomVoices
        // would return at its guard and the voices would stay off.
        playRandomVoices = false;
    }
    // The same scene test as in StartPlayingDogSound, which starts no bark routine in the subway.
    if (!inSubway()) {
        playdogSound = false;
        if (AudioSource* dog = dogAudioSource.get()) dog->stop();
        if (dogsoundRoutine) stopRoutine(dogsoundRoutine);
    }
}

void AudioManager::StartPlayingDogSound() {
    if (inSubway()) return;
    playdogSound = true;
    dogsoundRoutine = startRoutine(PlayDogSoundCoroutine());
}

Routine AudioManager::PlayDogSoundCoroutine() {
    for (;;) {
        if (!playdogSound) co_return;
        PlayDogSound();
        // Five seconds is the rhythm of attempts, not of barks. A 7 second clip begun at 0 is
        // still playing at 5, so that attempt is skipped and the next bark comes at 10.
        co_await WaitSeconds{5.0f};
    }
}

void AudioManager::PlayDogSound() {
    AudioSource* dog = dogAudioSource.get();
    if (dog && !dog->isPlaying()) dog->play();
}

void AudioManager::playRandomEnemyBulletImpactAudio() {
    int n = static_cast<int>(enemyBulletMissedSfxAudioSources.size());
    int chances = static_cast<int>(randomPlayArray.size());
    if (n == 0 || chances == 0) return;
    Random& r = engine().random();
    // The list acts as odds: its default holds two true entries out of five, so with even draws
    // about 2 calls in 5 may sound. The source is drawn either way, and a chosen one that is still
    // playing is left alone.
    bool f = randomPlayArray[static_cast<size_t>(r.range(0, chances))];
    int i = r.range(0, n);
    AudioSource* s = enemyBulletMissedSfxAudioSources[static_cast<size_t>(i)].get();
    if (f && s && !s->isPlaying()) s->play();
}

float AudioManager::sliderToDecibels(float val) {
    if (!(val > 0.0f)) return kMixerFloorDb;  // 0, negatives and NaN
    // Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. At 0.0001 the formula
    // reaches -80, and anything smaller is held there.
    return std::max(kMixerFloorDb, 20.0f * std::log10(val));
}

void AudioManager::Volume_Controller(float val) {
    logInfo("music volum: val= " + formatFloat(val));
    if (musicMixer) musicMixer->setFloat("MusicVol", sliderToDecibels(val));
    // The preference keeps the raw slider position, not decibels, and is written even when no
    // mixer is set.
    engine().prefs().setFloat(pref_keys::GameMusicPref, val);
}

void AudioManager::Sounds_Controller(float val) {
    // Both mixers use the parameter name "MusicVol"; what separates sounds from music is the mixer
    // object it is set on.
    if (soundsMixer) soundsMixer->setFloat("MusicVol", sliderToDecibels(val));
    engine().prefs().setFloat(pref_keys::GameSoundsPref, val);
}

void AudioManager::setGamePlayMusicVolume(float volume) {
    AudioSource* music = gamePlayMusicAudioSource.get();
    if (!music) return;
    music->setEnabled(true);
    music->setVolume(volume);
    music->play();
}

}  // namespace salvo
