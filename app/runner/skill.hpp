#pragma once
// How well the bot plays: how fast it reacts, how steady its aim is, how it moves under fire.
#include <optional>
#include <string>

namespace salvo::runner {

struct Skill {
    float level = 0.5f;          // 0 (hopeless) .. 1 (sharp)
    float reactionTime = 0.5f;   // seconds from first seeing an enemy to turning on it
    float aimError = 0.3f;       // metres: spread of where it aims around the mark
    float turnRateDeg = 240.0f;  // fastest swipe, degrees per second
    float headChance = 0.3f;     // share of targets it aims at the head
    float coverHealth = 0.0f;    // below these hit points it backs off while fighting; 0 never
    float keepDistance = 0.0f;   // metres it keeps from the enemy it fights (with coverHealth > 0)
    bool useCover = false;       // holds low cover against the enemies
    bool watchesRewarded = false;

    // The skill at a level in 0..1.
    static Skill at(float level);
    // "low", "default", "high" or a number in 0..1. Nothing for anything else, and `error` says
    // what it needs ("needs ...").
    static std::optional<Skill> parse(const std::string& text, std::string& error);
};

inline constexpr float kDefaultSkillLevel = 0.5f;

}  // namespace salvo::runner
