#pragma once
// Every key of the preference store, letter for letter; each constant is named after its key. Keys
// are case-sensitive: "sensitivity" and "Sensitivity" are two keys.
#include <string>

namespace salvo::pref_keys {

inline constexpr const char* FirstTime = "FirstTime";
inline constexpr const char* TotalLevels = "TotalLevels";
inline constexpr const char* PassedLevels = "PassedLevels";
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* TotalGuns = "TotalGuns";
inline constexpr const char* SelectedGun = "SelectedGun";
inline constexpr const char* LastSelectedGun = "LastSelectedGun";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Music = "Music";
inline constexpr const char* AutoShoot = "AutoShoot";
inline constexpr const char* AutoAim = "AutoAim";
inline constexpr const char* Sensitivity = "Sensitivity";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* GameMusicPref = "GameMusicPref";
inline constexpr const char* GameSoundsPref = "GameSoundsPref";
// Named only by the progress store component's typed accessors.
inline constexpr const char* graphicsQuality = "graphicsQuality";
inline constexpr const char* sensitivity = "sensitivity";
inline constexpr const char* PlayerCash = "PlayerCash";
inline constexpr const char* Total_HealthKits = "Total_HealthKits";

// Ownership of store gun n: "Gun" then n in decimal without leading zeros ("Gun0" .. "Gun20").
inline constexpr const char* GunPrefix = "Gun";
inline std::string Gun(int n) {
    return GunPrefix + std::to_string(n);
}

}  // namespace salvo::pref_keys
