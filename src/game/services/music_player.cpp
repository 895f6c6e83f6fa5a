/*
 * Plays its own object's audio source once at start if the music preference equals 1, and logs a
 * warning when there is no source.
 */
#include "game/services/music_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo {

void MusicPlayer::start() {
    if (engine().prefs().getInt(pref_keys::Music) != 1) return;
    if (auto* source = getComponent<AudioSource>())
        source->play();
    else
        logWarning("MusicPlayer on '" + object().name() + "' has no audio source to play");
}

}  // namespace salvo
