#pragma once
// Every analytics event name the game logs, for the callers that send them through
// AdsManager::LogEvent. N is the mission number, written in decimal without leading zeros.
#include <string>
#include <string_view>

namespace salvo::analytics_events {

inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* GunSelection = "GunSelection";
inline constexpr const char* ModeSelection = "ModeSelection";
inline constexpr const char* LevelSelection = "LevelSelection";

inline std::string LevelStarted(int n) {
    return "LevelStarted" + std::to_string(n);
}
inline std::string LevelPassed(int n) {
    return "LevelPassed" + std::to_string(n);
}
inline std::string LevelFailed(int n) {
    return "LevelFailed" + std::to_string(n);
}
// The weapon inventory's event: the first weapon's object name, then the stored "SelectedGun".
inline std::string SelectedGun(std::string_view weaponName, int selectedGun) {
    return "SelectedGun" + std::string(weaponName) + std::to_string(selectedGun);
}

}  // namespace salvo::analytics_events
