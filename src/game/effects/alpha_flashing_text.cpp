/*
 * Computes each text's alpha afresh from the engine's time on every late step, so no error builds
 * up and entries with equal settings pulse together. wake sizes the lists alike and remembers the
 * texts and their colours; the later steps match them by index.
 */
#include "game/effects/alpha_flashing_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace salvo {

void AlphaFlashingText::wake() {
    textCount = static_cast<int>(textList.size());
    currentColor.assign(textList.size(), Color());
    thisText.assign(textList.size(), Ref<Text>());
    chAlpha.assign(textList.size(), 0.0f);
    for (size_t i = 0; i < textList.size(); ++i) {
        SceneObject* o = textList[i].text.get();
        Text* t = o ? o->getComponent<Text>() : nullptr;
        // An entry without an object or text keeps an empty slot, so the indexes of all lists
        // still agree.
        thisText[i] = t;
        if (t) currentColor[i] = t->color;
    }
}

float AlphaFlashingText::pingPong(double t, float length) {
    // Written as a negation so that NaN also ends up here.
    if (!(length > 0.0f)) return 0.0f;
    double period = 2.0 * static_cast<double>(length);
    double p = std::fmod(std::fabs(t), period);
    // With a length of 0.8 the period is 1.6, so t = 1.0 is on the way down and gives 0.6.
    return static_cast<float>(p <= length ? p : period - p);
}

float AlphaFlashingText::alphaAt(const TextAlpha& entry, double time) {
    float lo = std::min(entry.minAlpha, entry.maxAlpha);
    float hi = std::max(entry.minAlpha, entry.maxAlpha);
    if (!(entry.timerAlpha > 0.0f) || !std::isfinite(entry.timerAlpha)) return hi;
    // timerAlpha is the time per unit of alpha, not per pulse. From 0.1 to 0.9 with a timer of 1,
    // a full pulse takes 1.6 seconds, and at time 1.0 the alpha is 0.7.
    return lo + pingPong(time / static_cast<double>(entry.timerAlpha), hi - lo);
}

void AlphaFlashingText::lateFrameStep() {
    double time = engine().time().time();
    // The lists were sized together in wake; textList may have changed since.
    size_t n = std::min({textList.size(), thisText.size(), currentColor.size(), chAlpha.size()});
    for (size_t i = 0; i < n; ++i) {
        chAlpha[i] = alphaAt(textList[i], time);
        Text* t = thisText[i].get();
        if (!t) continue;
        // Starts from the remembered colour, so colour changes made elsewhere since wake are
        // overwritten.
        Color c = currentColor[i];
        c.a = std::clamp(chAlpha[i], 0.0f, 1.0f);
        t->color = c;
    }
}

}  // namespace salvo
