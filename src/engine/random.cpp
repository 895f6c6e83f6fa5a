/*
 * A seed is spread by splitmix over two 64-bit words of state, which nextU32 advances. Both range
 * functions scale one such draw, so the order of calls decides the results.
 */
#include "engine/random.hpp"

namespace salvo {

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::reseed(uint64_t seed) {
    // splitmix advances seed by reference, so the two words differ and can't both be zero, a state
    // xorshift would never leave.
    s_[0] = splitmix(seed);
    s_[1] = splitmix(seed);
}

uint32_t Random::nextU32() {
    // xorshift128+
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s_[1] + b) >> 32);
}

float Random::range(float lo, float hi) {
    // Dividing by the largest draw lets u reach exactly 1, and so hi.
    double u = static_cast<double>(nextU32()) / 4294967295.0;
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

int Random::range(int lo, int hi) {
    // An empty range consumes no draw.
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // The high half of draw times span stays below span: for 10 to 14, draw 0x80000000 gives 2, so
    // 12.
    return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(nextU32()) * span) >> 32));
}

}  // namespace salvo
