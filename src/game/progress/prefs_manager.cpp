/*
 * Seeds the engine's preference store at start, then has the stored progress checked, and offers
 * static typed accessors over the same store. The accessors need no component instance, since each
 * call fetches the current engine's store. They pass values through unclamped; the range rules
 * live in the progress functions.
 */
#include "game/progress/prefs_manager.hpp"

#include "engine/engine.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"

namespace salvo {

namespace {
PrefStore& store() {
    return Engine::current().prefs();
}
}  // namespace

void PrefsManager::start() {
    // Seeding comes first, so on a first run the check sees the values just written.
    firstRunStep();
    progress::reportUnsoundProgress(store());
}

void PrefsManager::firstRunStep() {
    PrefStore& s = store();
    // Written on every start, before the first-run test, so an existing store also takes the
    // current mission count.
    s.setInt(pref_keys::TotalLevels, kTotalLevels);
    if (s.getInt(pref_keys::FirstTime, 0) != 0) return;
    s.setInt(pref_keys::FirstTime, 1);
    s.setInt(pref_keys::TotalGuns, kTotalGuns);
    s.setInt(pref_keys::Sound, 1);
    s.setInt(pref_keys::Music, 1);
    s.setInt(pref_keys::AutoShoot, 1);
    s.setInt(pref_keys::AutoAim, 1);
    s.setFloat(pref_keys::Sensitivity, progress::kFirstRunSensitivity);
    s.setInt(pref_keys::TotalCoins, 1000);
    s.setInt(pref_keys::SelectedGun, 1);
    s.setInt(pref_keys::TotalLevels, kTotalLevels);
    s.setInt(pref_keys::PassedLevels, 1);
    s.setInt(pref_keys::CurrentLevel, 1);
    // Must follow the "TotalGuns" write above, because the loop inside takes its bound from the
    // store.
    LockAllGuns();
}

// Leaves guns 0 and 1 owned and locks the rest: with 21 guns the loop clears "Gun2" to "Gun20".
void PrefsManager::LockAllGuns() {
    PrefStore& s = store();
    s.setInt(pref_keys::Gun(0), 1);
    s.setInt(pref_keys::Gun(1), 1);
    // "TotalGuns" is read afresh on every pass.
    for (int i = 2; i < s.getInt(pref_keys::TotalGuns); ++i) s.setInt(pref_keys::Gun(i), 0);
}

int PrefsManager::currentLevel() {
    return store().getInt(CurrentLevel, 0);
}
void PrefsManager::setCurrent(int level) {
    store().setInt(CurrentLevel, level);
}
int PrefsManager::currentGraphicsLevel() {
    return store().getInt(GraphicsQuality, 2);
}
void PrefsManager::setCurrentGraphicsLevel(int level) {
    store().setInt(GraphicsQuality, level);
}
float PrefsManager::currentSensitivityLevel() {
    return store().getFloat(Sensitvity, 0.5f);
}
void PrefsManager::setCurrentSensitivityLevel(float level) {
    store().setFloat(Sensitvity, level);
}
int PrefsManager::PlayerCashTotal() {
    return store().getInt(PlayerCash, 0);
}
// Adds c to the stored amount instead of replacing it: 200 stored and c = 50 leaves 250.
void PrefsManager::setPlayerCash(int c) {
    store().setInt(PlayerCash, store().getInt(PlayerCash, 0) + c);
}
int PrefsManager::TotalHealthKits() {
    return store().getInt(Total_HealthKits, 5);
}
void PrefsManager::setTotal_HealthKits(int kits) {
    store().setInt(Total_HealthKits, kits);
}

}  // namespace salvo
