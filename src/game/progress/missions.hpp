#pragma once
// The mission numbers and the scenes they are played in, for the game, the scene builders, the
// content readers and the command.
#include <string_view>

namespace salvo {

// Missions are numbered 1..kMissionCount; "PassedLevels" holds kAllPassed once every one is completed.
inline constexpr int kMissionCount = 45;
inline constexpr int kAllPassed = kMissionCount + 1;

// Build indices.
inline constexpr int kSplashScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kDustScene = 2;
inline constexpr int kSnowScene = 3;
inline constexpr int kSubwayScene = 4;
// The environment scenes are the kEnvironmentScenes build indices from kDustScene on.
inline constexpr int kEnvironmentScenes = 3;

inline constexpr std::string_view kMenuSceneName = "MainMenu";
inline constexpr std::string_view kDustSceneName = "Dust";
inline constexpr std::string_view kSnowSceneName = "Snow";
inline constexpr std::string_view kSubwaySceneName = "Subway";

constexpr bool isMission(int n) {
    return n >= 1 && n <= kMissionCount;
}
constexpr bool isEnvironmentScene(int buildIndex) {
    return buildIndex >= kDustScene && buildIndex < kDustScene + kEnvironmentScenes;
}
// Mission N is played in build index 2 + ((N - 1) mod 3). Callers check isMission first.
constexpr int missionSceneIndex(int mission) {
    return kDustScene + (mission - 1) % kEnvironmentScenes;
}
// "Dust", "Snow", "Subway" for the environment scenes; empty for other build indices.
constexpr std::string_view environmentSceneName(int buildIndex) {
    switch (buildIndex) {
        case kDustScene:
            return kDustSceneName;
        case kSnowScene:
            return kSnowSceneName;
        case kSubwayScene:
            return kSubwaySceneName;
        default:
            return {};
    }
}

}  // namespace salvo
