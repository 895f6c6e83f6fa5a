/*
 * Evaluates easing curves as plain functions of progress, with no state between calls.
 * evaluateEase() settles the ends first, then picks a formula; the longer curves have helpers that
 * the In, Out and InOut forms share. An Out form is mostly its In form turned round, 1 - in(1 -
 * t), and an InOut form joins a half-size copy of each at t = 0.5.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace salvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted so that neighbours meet at 1. The second has its low
// point 0.75 at t = 1.5 / 2.75 and is back at 1 at t = 2 / 2.75, as 7.5625 * (0.5 / 2.75)^2 =
// 0.25.
float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inElastic(float t, const EaseParams& p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // asin(1 / a) needs a >= 1, so smaller amplitudes act as 1. A period of zero or less would
    // break the division below and falls back to 0.3.
    float a = p.amplitude < 1 ? 1 : p.amplitude;
    float period = p.period > 0 ? p.period : 0.3f;
    // This phase shift makes the wave land on 1 at t = 1, where the sine equals 1 / a. With
    // amplitude 1 and period 0.3 it is 0.075.
    float s = period / (2 * kPi) * std::asin(1 / a);
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
}

float flash(float t, int flashes) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    int n = flashes < 0 ? 0 : flashes;
    // The extra half wave makes the last arrival end at 1. With one flash the value is 1 at t =
    // 1/3, 0 at 2/3 and 1 again at the end; zero or negative flashes give a single rise.
    return std::fabs(std::sin(kPi * t * (n + 0.5f)));
}

}  // namespace

float evaluateEase(Ease e, float t, const EaseParams& p) {
    // Clamps progress outside 0..1 and makes the ends exact: the InExpo formula alone would give
    // 2^-10, about 0.001, at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = p.overshoot;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875. The other
            // InOut power curves work alike.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic:
            return inElastic(t, p);
        case Ease::OutElastic:
            return 1 - inElastic(1 - t, p);
        case Ease::InOutElastic:
            return t < 0.5f ? inElastic(2 * t, p) / 2 : 1 - inElastic(2 - 2 * t, p) / 2;
        case Ease::InBack:
            // Below zero early on: with the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to make up for it.
            // With the default, both InBack and this form dip to about -0.10.
            float s2 = s * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            return flash(t, p.flashes);
        case Ease::InFlash:
            // The flash forms bend time, not the value. Here t = 0.5 acts as 0.25, so the blinks
            // bunch towards the end.
            return flash(t * t, p.flashes);
        case Ease::OutFlash:
            return flash(1 - (1 - t) * (1 - t), p.flashes);
        case Ease::InOutFlash:
            return flash(t * t * (3 - 2 * t), p.flashes);
    }
    // Reached only by a value outside the enum, which acts as linear.
    return t;
}

const char* easeName(Ease e) {
    // Indexed by the enum's value, so a new Ease must be entered here at the same position.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};
    // As unsigned, a negative value becomes huge and also fails the bounds test, giving "?".
    auto i = static_cast<unsigned>(e);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace salvo
