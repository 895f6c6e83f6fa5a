/*
 * Computes what is sounding from clock readings instead of updating voices each frame. A voice
 * stores a clip position and the clock reading it was taken at, and the queries extrapolate from
 * that pair at the current pitch. Starting a sound writes a fresh pair, while changing pitch or
 * clock must first fold the elapsed time into the stored positions.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scalar.hpp"

namespace salvo {

AudioSource::AudioSource() {
    defineOperation("Play", [this] { play(); });
    defineOperation("Stop", [this] { stop(); });
    // Room for a burst of overlapping shots and a long clip name: a gun's first bursts in a
    // fight then allocate nothing.
    oneShots_.reserve(8);
    lastOneShot_.reserve(32);
}

double AudioSource::clock() const {
    const Time& t = engine().time();
    return ignoreTimeScale_ ? t.realtimeSinceStartup() : t.time();
}

// Direction is dropped, so a negative pitch also moves forward: position 1.0 taken at clock 10
// with pitch -2 reads 2.0 at clock 10.5.
double AudioSource::positionOf(const Voice& v) const {
    return v.position + (clock() - v.base) * std::fabs(static_cast<double>(pitch_));
}

bool AudioSource::sounding(const Voice& v, bool looping) const {
    if (!v.clip) return false;
    // A loop has no end, but a zero-length one counts as silent, which also keeps time() from
    // taking a remainder by zero.
    if (looping) return v.clip->length > 0;
    return positionOf(v) < v.clip->length;
}

// Must run before pitch_ or ignoreTimeScale_ changes. Otherwise 2 seconds already played at pitch
// 1 would count as 4 once the pitch became 2.
void AudioSource::rebase() {
    double now = clock();
    if (mainActive_) {
        main_.position = positionOf(main_);
        main_.base = now;
    }
    for (Voice& v : oneShots_) {
        v.position = positionOf(v);
        v.base = now;
    }
}

void AudioSource::setVolume(float v) {
    volume_ = std::isnan(v) ? 0.0f : scalar::clamp01(v);
}

void AudioSource::setPitch(float p) {
    // A NaN pitch would make every position NaN, so the old pitch stays.
    if (std::isnan(p)) return;
    rebase();
    pitch_ = p;
}

void AudioSource::setIgnoreTimeScale(bool on) {
    if (on == ignoreTimeScale_) return;
    // Positions are taken while clock() still reads the old time source.
    rebase();
    // The new clock reads differently: restart the bases on it.
    ignoreTimeScale_ = on;
    double now = clock();
    main_.base = now;
    for (Voice& v : oneShots_) v.base = now;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        logWarning("Audio source on '" + object().name() + "' cannot play: it is disabled or inactive");
        return;
    }
    if (!clip) return;
    // The voice holds its own reference, so assigning `clip` later does not change what is already
    // playing.
    main_ = Voice{clip, 0.0, clock(), 1.0f};
    mainActive_ = true;
    ++playCount_;
}

void AudioSource::playOneShot(AudioClipRef c, float volumeScale) {
    if (!isActiveAndEnabled()) {
        logWarning("Audio source on '" + object().name() + "' cannot play: it is disabled or inactive");
        return;
    }
    if (!c) return;
    // Ended one-shots stay in the list until the next shot or stop(), so the queries test each
    // voice with sounding().
    std::erase_if(oneShots_, [this](const Voice& v) { return !sounding(v, false); });
    // The name is copied before `c` is moved into the voice.
    lastOneShot_ = c->name;
    oneShots_.push_back(Voice{std::move(c), 0.0, clock(), volumeScale});
    ++oneShotCount_;
}

void AudioSource::stop() {
    mainActive_ = false;
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (mainActive_ && sounding(main_, loop)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const Voice& v) { return sounding(v, false); });
}

float AudioSource::time() const {
    if (!mainActive_ || !sounding(main_, loop)) return 0.0f;
    double p = positionOf(main_);
    // The stored position keeps growing across loops: 7.5 in a 3 second clip reads 1.5.
    if (loop) p = std::fmod(p, static_cast<double>(main_.clip->length));
    return static_cast<float>(p);
}

float AudioSource::audibleVolume() const {
    if (!isPlaying()) return 0.0f;
    return volume_ * engine().subsystem<AudioSettings>().listenerVolume();
}

std::vector<std::string> AudioSource::playingClips() const {
    std::vector<std::string> out;
    if (mainActive_ && sounding(main_, loop)) out.push_back(main_.clip->name);
    for (const Voice& v : oneShots_)
        if (sounding(v, false)) out.push_back(v.clip->name);
    return out;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

// A disabled or deactivated source falls silent, as a player would expect.
void AudioSource::onDisable() {
    stop();
}

}  // namespace salvo
