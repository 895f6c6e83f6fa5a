/*
 * Turns fed values and on-screen holders into button states and axis values that last for a frame.
 * The setters only record; beforeFrame calls the source and then works out the button edges and
 * the smoothed axes. Raw axes and keys skip that step and read what was fed last.
 */
#include "kits/touch/touch_input.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace salvo {

TouchInput& TouchInput::of(Engine& engine) {
    return engine.subsystem<TouchInput>();
}

bool TouchInput::buttonHeld(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool TouchInput::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool TouchInput::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

float TouchInput::axis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return 0.0f;
    return it->second.rate > 0 ? it->second.smoothed : it->second.raw;
}

float TouchInput::axisRaw(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.raw;
}

bool TouchInput::keyHeld(int code) const {
    auto it = keys_.find(code);
    return it != keys_.end() && it->second;
}

void TouchInput::releaseAll() {
    // Holders are left alone, so a name pressed on screen stays held. The up edge comes with the
    // next beforeFrame.
    for (auto& [n, b] : buttons_) b.fed = false;
    for (auto& [n, a] : axes_) a.raw = 0;
    for (auto& [c, k] : keys_) k = false;
}

std::vector<std::pair<std::string, bool>> TouchInput::fedButtons() const {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& [n, b] : buttons_) out.emplace_back(n, b.fed);
    return out;
}

std::vector<std::pair<std::string, float>> TouchInput::fedAxes() const {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& [n, a] : axes_) out.emplace_back(n, a.raw);
    return out;
}

void TouchInput::removeHolder(const std::string& name) {
    auto it = buttons_.find(name);
    if (it != buttons_.end() && it->second.holders > 0) --it->second.holders;
}

void TouchInput::beforeFrame() {
    // Runs first, so what the source feeds counts in this same frame.
    if (source_) source_(*this);
    for (auto& [n, b] : buttons_) {
        // Until its last line this loop finds the previous frame's state in held, so the edges
        // must be worked out before it is overwritten.
        bool now = b.fed || b.holders > 0;
        b.down = now && !b.held;
        b.up = !now && b.held;
        b.held = now;
    }
    float dt = engine_.time().unscaledDeltaTime();
    for (auto& [n, a] : axes_) {
        if (a.rate <= 0) {
            a.smoothed = a.raw;
            continue;
        }
        // At rate 3 and 0.1 s a frame, an axis going from 0 to 1 reads 0.3, 0.6, 0.9 and then
        // exactly 1, without overshoot.
        float step = a.rate * dt;
        float d = a.raw - a.smoothed;
        a.smoothed = std::fabs(d) <= step ? a.raw : a.smoothed + (d > 0 ? step : -step);
    }
}

}  // namespace salvo
