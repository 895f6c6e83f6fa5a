#pragma once
// The game's one random source. Deterministic for a seed on every platform (no std distributions).
#include <cstdint>

namespace salvo {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t nextU32();
    // Uniform in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Uniform in [lo, hi): the upper end is excluded; returns lo when hi <= lo.
    int range(int lo, int hi);
    // Uniform in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    uint64_t s_[2];
};

}  // namespace salvo
