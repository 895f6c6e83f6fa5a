/*
 * Small float helpers for clamping, blending, stepping, wrapping and angles in degrees. The angle
 * and ping-pong helpers build on repeat, and the clamped blends on clamp01.
 */
#pragma once
// Scalar helpers the gameplay code leans on.
#include <algorithm>
#include <cmath>

namespace salvo::scalar {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

constexpr float clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The ends may be reversed: from 20 to 10, 15 gives 0.5. Equal ends give 0 and avoid a division by
// zero.
constexpr float inverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}
inline float moveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: 0 towards 10 in steps of 3 goes 3, 6, 9, 10.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// t wrapped into [0, length).
inline float repeat(float t, float length) {
    // floor rounds down for negative t as well, so -30 with length 360 becomes 330.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// The result is not wrapped: 350 to 10 at 0.5 gives 360.
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}
inline float pingPong(float t, float length) {
    // With length 3, t = 4 folds back to 2.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Critically damped spring towards target; velocity is carried by the caller.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
inline bool approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000, and is at least 1e-6.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace salvo::scalar
