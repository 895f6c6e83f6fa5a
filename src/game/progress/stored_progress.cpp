#include "game/progress/stored_progress.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/log.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo::progress {

int passedLevels(const PrefStore& store) {
    return std::clamp(store.getInt(pref_keys::PassedLevels), 1, kAllPassed);
}

int currentLevel(const PrefStore& store) {
    return std::clamp(store.getInt(pref_keys::CurrentLevel), 1, std::min(passedLevels(store), kMissionCount));
}

void reportUnsoundProgress(const PrefStore& store) {
    std::string found;
    auto note = [&](const char* key, int stored, int used) {
        if (stored == used) return;
        if (!found.empty()) found += ", ";
        found +=
            "\"" + std::string(key) + "\" " + std::to_string(stored) + " reads as " + std::to_string(used);
    };
    int current = store.getInt(pref_keys::CurrentLevel);
    note(pref_keys::PassedLevels, store.getInt(pref_keys::PassedLevels), passedLevels(store));
    // Leaving the last mission for the menu stores 46; that is the game's own value, not damage.
    if (!(current == kAllPassed && passedLevels(store) == kAllPassed))
        note(pref_keys::CurrentLevel, current, currentLevel(store));
    if (!found.empty())
        logWarning("stored progress out of range: " + found +
                   " (the store keeps its values until play changes them)");
}

void addCoins(PrefStore& store, int amount) {
    long long sum = static_cast<long long>(store.getInt(pref_keys::TotalCoins)) + amount;
    store.setInt(pref_keys::TotalCoins, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace salvo::progress
