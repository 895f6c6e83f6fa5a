#pragma once
// Stored progress as the game may use it. "PassedLevels" and "CurrentLevel" are read as the nearest
// sound value (the file is not rewritten for it); "TotalCoins" stays inside the int range.
#include "engine/prefs.hpp"

namespace salvo::progress {

// "PassedLevels" within 1..kAllPassed: mission 1 is always playable.
int passedLevels(const PrefStore& store);
// "CurrentLevel" within 1..kMissionCount and never beyond "PassedLevels".
int currentLevel(const PrefStore& store);
// Logs one line naming every stored value that reads as another; the store start step calls it.
void reportUnsoundProgress(const PrefStore& store);

// Adds `amount` (negative for a price) to "TotalCoins", saturating at the int range.
void addCoins(PrefStore& store, int amount);

}  // namespace salvo::progress
