#include "runner/skill.hpp"

#include <cstdlib>

#include "engine/scalar.hpp"

namespace salvo::runner {

Skill Skill::at(float level) {
    float s = scalar::clamp(level, 0.0f, 1.0f);
    // Practice pays off fast at first and slowly later: the middle of the scale already plays
    // most missions well, and the last stretch buys the hardest ones.
    float e = 1.0f - (1.0f - s) * (1.0f - s);
    auto lerp = [e](float a, float b) { return a + (b - a) * e; };
    Skill k;
    k.level = s;
    k.reactionTime = lerp(1.5f, 0.12f);
    k.aimError = lerp(1.5f, 0.05f);
    k.turnRateDeg = lerp(60.0f, 600.0f);
    k.headChance = lerp(0.0f, 0.7f);
    k.coverHealth = s >= 0.3f ? lerp(0.0f, 45.0f) : 0.0f;
    k.keepDistance = lerp(8.0f, 22.0f);
    k.useCover = s >= 0.3f;
    k.watchesRewarded = true;  // the failed screen's video, as any player may
    return k;
}

std::optional<Skill> Skill::parse(const std::string& text, std::string& error) {
    if (text == "low") return at(0.1f);
    if (text == "default") return at(kDefaultSkillLevel);
    if (text == "high") return at(0.9f);
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0' || !(v >= 0.0f && v <= 1.0f)) {
        error = "needs low, default, high or a number from 0 to 1, not '" + text + "'";
        return std::nullopt;
    }
    return at(v);
}

}  // namespace salvo::runner
