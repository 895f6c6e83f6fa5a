#pragma once
// Plays a clip once at a position. Headless, every play is recorded with its settings.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/engine_local.hpp"
#include "engine/vec.hpp"

namespace salvo {

struct PositionalSound {
    std::string clip;
    Vec3 position;
    float volume, blend, pitch, minDistance, maxDistance;
};

class PositionalSoundPlayer {
  public:
    static void playClipAt(const AudioClipRef& clip, Vec3 position, float volume, float blend = 1.0f,
                           float pitch = 1.0f, float minDistance = 1.0f, float maxDistance = 500.0f);
    // This engine's plays, oldest first.
    static const std::vector<PositionalSound>& played() { return played_.value(); }
    static void clear() { played_.value().clear(); }

  private:
    static inline EngineLocal<std::vector<PositionalSound>> played_;
};

}  // namespace salvo
