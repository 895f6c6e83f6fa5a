#include "kits/shooter/positional_sound_player.hpp"

namespace salvo {

namespace {
// The record is for inspection; a long run keeps only the latest plays.
constexpr size_t kKeptPlays = 256;
}  // namespace

void PositionalSoundPlayer::PlayClipAt(const AudioClipRef& clip, Vec3 position, float volume, float blend,
                                       float pitch, float minDistance, float maxDistance) {
    if (!clip) return;
    if (played_.size() >= kKeptPlays) played_.erase(played_.begin());
    played_.push_back({clip->name, position, volume, blend, pitch, minDistance, maxDistance});
}

}  // namespace salvo
