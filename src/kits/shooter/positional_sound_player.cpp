#include "kits/shooter/positional_sound_player.hpp"

namespace salvo {

namespace {
// The record is for inspection; a long run keeps only the latest plays.
constexpr size_t kKeptPlays = 256;
}  // namespace

void PositionalSoundPlayer::playClipAt(const AudioClipRef& clip, Vec3 position, float volume, float blend,
                                       float pitch, float minDistance, float maxDistance) {
    if (!clip) return;
    std::vector<PositionalSound>& played = played_.value();
    if (played.size() >= kKeptPlays) played.erase(played.begin());
    played.push_back({clip->name, position, volume, blend, pitch, minDistance, maxDistance});
}

}  // namespace salvo
