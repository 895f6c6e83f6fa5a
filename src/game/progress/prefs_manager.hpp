#pragma once
// The progress store component: writes the first-run values when it starts, and the typed
// accessors of the few keys only it names.
#include <string>

#include "engine/component.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"

namespace salvo {

class GunSelection;

class PrefsManager : public Component {
  public:
    static constexpr const char* CurrentLevel = pref_keys::CurrentLevel;
    static constexpr const char* Sensitvity = pref_keys::sensitivity;
    static constexpr const char* GraphicsQuality = pref_keys::graphicsQuality;
    static constexpr const char* PlayerCash = pref_keys::PlayerCash;
    static constexpr const char* Total_HealthKits = pref_keys::Total_HealthKits;

    // Number of missions and of store guns written on first run.
    static constexpr int kTotalLevels = kMissionCount;
    static constexpr int kTotalGuns = 21;

    int cash = 1000;                 // read by nothing; stays: an authored field of the scene's store object
    Ref<GunSelection> gunSelection;  // read by nothing; stays: the scene binding to the gun store

    void start() override;
    // The first-run step; start() runs it.
    void firstRunStep();
    void LockAllGuns();

    static int currentLevel();
    static void setCurrent(int level);
    static int currentGraphicsLevel();
    static void setCurrentGraphicsLevel(int level);
    static float currentSensitivityLevel();
    static void setCurrentSensitivityLevel(float level);
    static int PlayerCashTotal();
    static void setPlayerCash(int cash);
    static int TotalHealthKits();
    static void setTotal_HealthKits(int kits);
};

}  // namespace salvo
