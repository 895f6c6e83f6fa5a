#pragma once
// Easing curves: map a tween's progress 0..1 to the fraction of the way from start to end.
// Every curve gives 0 at 0 and 1 at 1; elastic and back curves overshoot in between.
namespace salvo {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Blinks: the value reaches the end, falls back to the start and returns, `flashes` times
    // (the In/Out/InOut forms shape the blink's timing).
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The library's default ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
    float overshoot = 1.70158f;  // back curves
    float amplitude = 1.0f;      // elastic curves
    float period = 0.3f;         // elastic curves
    int flashes = 1;             // flash curves: round trips before the final arrival
};

float evaluateEase(Ease ease, float t, const EaseParams& params = {});
const char* easeName(Ease ease);

}  // namespace salvo
