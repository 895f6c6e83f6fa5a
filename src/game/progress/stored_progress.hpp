#pragma once
// Stored progress as the game may use it. "PassedLevels" and "CurrentLevel" are read as the nearest
// sound value (the file is not rewritten for it); "TotalCoins" stays inside the int range.
#include "engine/prefs.hpp"

namespace salvo::progress {

// "PassedLevels" within 1..kAllPassed: mission 1 is always playable.
int passedLevels(const PrefStore& store);
// "CurrentLevel" within 1..kMissionCount and never beyond "PassedLevels".
int currentLevel(const PrefStore& store);
// "TotalCoins" as shown and spent, never below 0 (the stored balance itself is what addCoins adds to).
int totalCoins(const PrefStore& store);
// "Sensitivity" (0 when absent) within the settings sliders' range 0..1; not a number (or
// infinite) reads as the first-run value.
inline constexpr float kFirstRunSensitivity = 0.3f;
float sensitivity(const PrefStore& store);
// Logs one line naming every stored value that reads as another: progress, coins, sensitivity, the
// selected gun, volumes that are not numbers, and keys holding another kind of value than the game
// reads. The store start step calls it.
void reportUnsoundProgress(const PrefStore& store);

// Adds `amount` (negative for a price) to "TotalCoins", saturating at the int range.
void addCoins(PrefStore& store, int amount);

}  // namespace salvo::progress
