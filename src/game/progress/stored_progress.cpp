/*
 * Turns raw preference values into ones the game can use, clamping at read time and leaving the
 * store untouched. The report compares raw values with these same readers, so its warning shows
 * what the game really gets. It gathers its findings into one string and logs once at the end, or
 * not at all. Adding coins is the one operation here that writes.
 */
#include "game/progress/stored_progress.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/log.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo::progress {

int passedLevels(const PrefStore& store) {
    return std::clamp(store.getInt(pref_keys::PassedLevels), 1, kAllPassed);
}

// The upper bound is itself at least 1, which std::clamp needs to have a valid range. With 3
// passed a stored 9 reads as 3; with 46 passed a stored 46 reads as 45, the last mission.
int currentLevel(const PrefStore& store) {
    return std::clamp(store.getInt(pref_keys::CurrentLevel), 1, std::min(passedLevels(store), kMissionCount));
}

int totalCoins(const PrefStore& store) {
    return std::max(0, store.getInt(pref_keys::TotalCoins));
}

float sensitivity(const PrefStore& store) {
    float v = store.getFloat(pref_keys::Sensitivity);
    // The finite test has to come before the clamp: NaN compares false with both bounds and would
    // pass through std::clamp unchanged.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : kFirstRunSensitivity;
}

namespace {

const char* kindName(PrefKind k) {
    switch (k) {
        case PrefKind::Int:
            return "an int";
        case PrefKind::Float:
            return "a float";
        case PrefKind::String:
            return "a string";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// The keys the game reads, by the kind it reads them as.
const char* const kIntKeys[] = {
    pref_keys::FirstTime,       pref_keys::TotalLevels,     pref_keys::PassedLevels,
    pref_keys::CurrentLevel,    pref_keys::TotalCoins,      pref_keys::TotalGuns,
    pref_keys::SelectedGun,     pref_keys::LastSelectedGun, pref_keys::Sound,
    pref_keys::Music,           pref_keys::AutoShoot,       pref_keys::AutoAim,
    pref_keys::PrivacyPolicy,   pref_keys::graphicsQuality, pref_keys::PlayerCash,
    pref_keys::Total_HealthKits};
const char* const kFloatKeys[] = {pref_keys::Sensitivity, pref_keys::sensitivity, pref_keys::GameMusicPref,
                                  pref_keys::GameSoundsPref};

}  // namespace

void reportUnsoundProgress(const PrefStore& store) {
    std::string found;
    auto add = [&](const std::string& what) {
        if (!found.empty()) found += ", ";
        found += what;
    };
    // An absent key is not a finding; only a present value of another kind is reported.
    auto wrongKind = [&](const std::string& key, PrefKind expected) {
        auto v = store.find(key);
        if (!v || v->kind() == expected) return;
        add("\"" + key + "\" holds " + kindName(v->kind()) + ", not " + kindName(expected) +
            " (it reads as absent)");
    };
    for (const char* k : kIntKeys) wrongKind(k, PrefKind::Int);
    for (const char* k : kFloatKeys) wrongKind(k, PrefKind::Float);
    // The bound is itself a stored value, so it is capped at 1000 to keep a damaged count from
    // making this loop run very long.
    for (int i = 0; i < std::clamp(store.getInt(pref_keys::TotalGuns), 0, 1000); ++i)
        wrongKind(pref_keys::Gun(i), PrefKind::Int);
    auto note = [&](const char* key, int stored, int used) {
        if (stored == used) return;
        add("\"" + std::string(key) + "\" " + std::to_string(stored) + " reads as " + std::to_string(used));
    };
    int current = store.getInt(pref_keys::CurrentLevel);
    note(pref_keys::PassedLevels, store.getInt(pref_keys::PassedLevels), passedLevels(store));
    // Leaving the last mission for the menu stores 46; that is the game's own value, not damage.
    if (!(current == kAllPassed && passedLevels(store) == kAllPassed))
        note(pref_keys::CurrentLevel, current, currentLevel(store));
    note(pref_keys::TotalCoins, store.getInt(pref_keys::TotalCoins), totalCoins(store));
    // The kind test guards std::get<float>, which throws on another alternative; a wrong kind was
    // already reported above.
    if (auto v = store.find(pref_keys::Sensitivity); v && v->kind() == PrefKind::Float) {
        float stored = std::get<float>(v->value);
        // A stored NaN also lands here, since NaN is unequal to everything, including the fallback
        // it reads as.
        if (stored != sensitivity(store))
            add("\"Sensitivity\" " + formatFloat(stored) + " reads as " + formatFloat(sensitivity(store)));
    }
    // Only non-finite volumes are noted; a finite one outside the usual range passes without a
    // word.
    for (const char* k : {pref_keys::GameMusicPref, pref_keys::GameSoundsPref})
        if (auto v = store.find(k);
            v && v->kind() == PrefKind::Float && !std::isfinite(std::get<float>(v->value)))
            add("\"" + std::string(k) + "\" " + formatFloat(std::get<float>(v->value)) +
                " is not a volume (nothing reads it back)");
    // The weapon inventory carries the first owned gun when the stored one is not a gun.
    int gun = store.getInt(pref_keys::SelectedGun, 1), guns = store.getInt(pref_keys::TotalGuns);
    // The key test keeps a store without a selection quiet, where the default gun 1 could fail
    // against a missing count. With 21 guns, 0 to 20 are accepted.
    if (store.hasKey(pref_keys::SelectedGun) && (gun < 0 || gun >= guns))
        add("\"SelectedGun\" " + std::to_string(gun) + " is not one of the " + std::to_string(guns) +
            " guns (the first owned gun is carried)");
    if (!found.empty())
        logWarning("stored progress out of range: " + found +
                   " (the store keeps its values until play changes them)");
}

void addCoins(PrefStore& store, int amount) {
    // Widened before adding, so the sum cannot overflow int: INT_MAX plus 1000 is stored as
    // INT_MAX. The raw balance is used, so -500 plus 1000 gives 500, not 1000.
    long long sum = static_cast<long long>(store.getInt(pref_keys::TotalCoins)) + amount;
    store.setInt(pref_keys::TotalCoins, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace salvo::progress
