#include "game/progress/prefs_manager.hpp"

#include "engine/engine.hpp"

namespace salvo {

namespace {
PrefStore& store() {
    return Engine::current().prefs();
}
}  // namespace

void PrefsManager::start() {
    firstRunStep();
}

void PrefsManager::firstRunStep() {
    PrefStore& s = store();
    s.setInt("TotalLevels", kTotalLevels);
    if (s.getInt("FirstTime", 0) != 0) return;
    s.setInt("FirstTime", 1);
    s.setInt("TotalGuns", kTotalGuns);
    s.setInt("Sound", 1);
    s.setInt("Music", 1);
    s.setInt("AutoShoot", 1);
    s.setInt("AutoAim", 1);
    s.setFloat("Sensitivity", 0.3f);
    s.setInt("TotalCoins", 1000);
    s.setInt("SelectedGun", 1);
    s.setInt("TotalLevels", kTotalLevels);
    s.setInt("PassedLevels", 1);
    s.setInt("CurrentLevel", 1);
    LockAllGuns();
}

void PrefsManager::LockAllGuns() {
    PrefStore& s = store();
    s.setInt("Gun0", 1);
    s.setInt("Gun1", 1);
    // "TotalGuns" is read afresh on every pass.
    for (int i = 2; i < s.getInt("TotalGuns"); ++i) s.setInt("Gun" + std::to_string(i), 0);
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
