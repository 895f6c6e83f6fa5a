// The first-run step, the gun locks and the typed accessors, on a real scene.
#include "game/progress/prefs_manager.hpp"
#include "game/progress/pref_keys.hpp"

#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Checks what the preferences component writes into an empty store, what it leaves alone in a used
// one, and how its static accessors map to keys. The component does its first-run work while the
// scene loads and takes its first step, so a test that needs earlier state writes it before
// calling startStore. The gun-lock test calls the method directly on engines of its own, and the
// accessor test adds no component at all.
class FirstRun : public testing::EngineTest {
  protected:
    void startStore() {
        loadScene([](Engine& e) { e.createObject("Prefs").addComponent<PrefsManager>(); });
        engine().step();
    }
    PrefStore& prefs() { return engine().prefs(); }
};

// The fallback of −1 matters: a key that was never written would otherwise read as 0 and pass for
// a locked gun.
TEST_F(FirstRun, CleanStoreGetsEveryFirstRunValue) {
    startStore();
    struct Expect {
        std::string key;
        int value;
    };
    for (auto [key, value] : {Expect{pref_keys::FirstTime, 1},
                              {pref_keys::TotalLevels, 45},
                              {pref_keys::PassedLevels, 1},
                              {pref_keys::CurrentLevel, 1},
                              {pref_keys::TotalCoins, 1000},
                              {pref_keys::TotalGuns, 21},
                              {pref_keys::SelectedGun, 1},
                              {pref_keys::Sound, 1},
                              {pref_keys::Music, 1},
                              {pref_keys::AutoShoot, 1},
                              {pref_keys::AutoAim, 1},
                              {pref_keys::Gun(0), 1},
                              {pref_keys::Gun(1), 1}}) {
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;
    }
    EXPECT_FLOAT_EQ(prefs().getFloat(pref_keys::Sensitivity, -1), 0.3f);
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(prefs().getInt(pref_keys::Gun(i), -1), 0) << i;
    // Guns count from 0, so a total of 21 ends at index 20.
    EXPECT_FALSE(prefs().hasKey(pref_keys::Gun(21)));
    // These keys are left unwritten, so their readers must bring their own fallback: 1 for the
    // last gun, 0 for the policy.
    EXPECT_FALSE(prefs().hasKey(pref_keys::LastSelectedGun));
    EXPECT_FALSE(prefs().hasKey(pref_keys::PrivacyPolicy));
    EXPECT_EQ(prefs().getInt(pref_keys::LastSelectedGun, 1), 1);
    EXPECT_EQ(prefs().getInt(pref_keys::PrivacyPolicy, 0), 0);
}

// FirstTime marks the store as used, so the coins survive and missing keys stay missing. The level
// total is the exception: the stored 12 is replaced by 45 on this start too.
TEST_F(FirstRun, SecondStartOnlyRewritesTotalLevels) {
    prefs().setInt(pref_keys::FirstTime, 1);
    prefs().setInt(pref_keys::TotalCoins, 4321);
    prefs().setInt(pref_keys::TotalLevels, 12);
    startStore();
    EXPECT_EQ(prefs().getInt(pref_keys::TotalLevels), 45);
    EXPECT_EQ(prefs().getInt(pref_keys::TotalCoins), 4321);
    EXPECT_FALSE(prefs().hasKey(pref_keys::PassedLevels))
        << "a cleared key is not restored once FirstTime is set";
    EXPECT_EQ(prefs().getInt(pref_keys::PassedLevels), 0);
}

// Guns 0 and 1 are unlocked whatever the total, and indices from 2 up to total − 1 are set to 0. A
// total of 21 zeroes 2 to 20, a total of 3 zeroes just gun 2, and totals of 2 and 0 zero none.
TEST_F(FirstRun, LockAllGunsReadsTotalGunsAfresh) {
    struct Case {
        int totalGuns;
        int lastZeroed;  // -1: none beyond the first two
    };
    for (auto [total, last] : {Case{21, 20}, Case{3, 2}, Case{2, -1}, Case{0, -1}}) {
        // A new engine for each case starts with an empty store, so keys from a larger total
        // cannot satisfy a smaller one.
        Engine e;
        e.prefs().setInt(pref_keys::TotalGuns, total);
        auto* pm = e.createObject("p").addComponent<PrefsManager>();
        pm->LockAllGuns();
        EXPECT_EQ(e.prefs().getInt(pref_keys::Gun(0)), 1);
        EXPECT_EQ(e.prefs().getInt(pref_keys::Gun(1)), 1);
        EXPECT_EQ(e.prefs().hasKey(pref_keys::Gun(2)), last >= 2) << total;
        if (last >= 2) {
            EXPECT_TRUE(e.prefs().hasKey(pref_keys::Gun(last)));
        }
        // The first index that must stay unwritten: 21 for a total of 21, 3 for a total of 3, and
        // 2 when nothing was zeroed.
        EXPECT_FALSE(e.prefs().hasKey(pref_keys::Gun(std::max(2, last + 1))));
    }
}

TEST_F(FirstRun, TypedAccessorsUseTheirOwnKeysAndFallbacks) {
    EXPECT_EQ(PrefsManager::currentLevel(), 0);
    EXPECT_EQ(PrefsManager::currentGraphicsLevel(), 2);
    EXPECT_FLOAT_EQ(PrefsManager::currentSensitivityLevel(), 0.5f);
    EXPECT_EQ(PrefsManager::TotalHealthKits(), 5);
    PrefsManager::setPlayerCash(250);
    EXPECT_EQ(PrefsManager::PlayerCashTotal(), 250);
    // The setter adds to the balance instead of replacing it, so the same 250 twice makes 500.
    PrefsManager::setPlayerCash(250);
    EXPECT_EQ(PrefsManager::PlayerCashTotal(), 500);
    PrefsManager::setCurrentSensitivityLevel(0.9f);
    EXPECT_FLOAT_EQ(prefs().getFloat(pref_keys::sensitivity), 0.9f);
    EXPECT_FALSE(prefs().hasKey(pref_keys::Sensitivity)) << "lower-case key is a different key";
    // Despite its short name this writes the current level, under the same key that the first-run
    // step fills.
    PrefsManager::setCurrent(7);
    EXPECT_EQ(prefs().getInt(pref_keys::CurrentLevel), 7);
}

}  // namespace
}  // namespace salvo
