// The first-run step, the gun locks and the typed accessors, on a real scene.
#include "game/progress/prefs_manager.hpp"

#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

class FirstRun : public testing::EngineTest {
  protected:
    // The first-run work happens within this call, so a test that needs keys already in the store
    // must set them before it.
    void startStore() {
        loadScene([](Engine& e) { e.createObject("Prefs").addComponent<PrefsManager>(); });
        engine().step();
    }
    PrefStore& prefs() { return engine().prefs(); }
};

TEST_F(FirstRun, CleanStoreGetsEveryFirstRunValue) {
    startStore();
    struct Expect {
        const char* key;
        int value;
    };
    // Only the first entry names Expect; the element type of the list is deduced from it and the
    // other entries convert to it.
    for (auto [key, value] : {Expect{"FirstTime", 1},
                              {"TotalLevels", 45},
                              {"PassedLevels", 1},
                              {"CurrentLevel", 1},
                              {"TotalCoins", 1000},
                              {"TotalGuns", 21},
                              {"SelectedGun", 1},
                              {"Sound", 1},
                              {"Music", 1},
                              {"AutoShoot", 1},
                              {"AutoAim", 1},
                              {"Gun0", 1},
                              {"Gun1", 1}}) {
        // The fallback of -1 matches no expected value, so a missing key fails here instead of
        // passing as a default.
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;
    }
    EXPECT_FLOAT_EQ(prefs().getFloat("Sensitivity", -1), 0.3f);
    // With 21 guns the indexes run from 0 to 20. The first two are open, 2 to 20 are stored as an
    // explicit 0, and no key exists past the last index.
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(prefs().getInt("Gun" + std::to_string(i), -1), 0) << i;
    EXPECT_FALSE(prefs().hasKey("Gun21"));
    // These two keys stay absent after the first run. Readers get their own fallback, as the two
    // reads below show with 1 and 0.
    EXPECT_FALSE(prefs().hasKey("LastSelectedGun"));
    EXPECT_FALSE(prefs().hasKey("PrivacyPolicy"));
    EXPECT_EQ(prefs().getInt("LastSelectedGun", 1), 1);
    EXPECT_EQ(prefs().getInt("PrivacyPolicy", 0), 0);
}

TEST_F(FirstRun, SecondStartOnlyRewritesTotalLevels) {
    prefs().setInt("FirstTime", 1);
    prefs().setInt("TotalCoins", 4321);
    // The seeded 12 differs from the 45 expected below, so the check proves a rewrite and not a
    // value left alone. The coins show the opposite: 4321 must survive.
    prefs().setInt("TotalLevels", 12);
    startStore();
    EXPECT_EQ(prefs().getInt("TotalLevels"), 45);
    EXPECT_EQ(prefs().getInt("TotalCoins"), 4321);
    EXPECT_FALSE(prefs().hasKey("PassedLevels")) << "a cleared key is not restored once FirstTime is set";
    EXPECT_EQ(prefs().getInt("PassedLevels"), 0);
}

TEST_F(FirstRun, LockAllGunsReadsTotalGunsAfresh) {
    struct Case {
        int totalGuns;
        int lastZeroed;  // -1: none beyond the first two
    };
    // The total is a count, so the last zeroed index is one less: 21 gives Gun20 and 3 gives Gun2.
    // Totals of 2 and 0 zero nothing, yet Gun0 and Gun1 are still written as 1.
    for (auto [total, last] : {Case{21, 20}, Case{3, 2}, Case{2, -1}, Case{0, -1}}) {
        // Each case gets its own engine and store, so gun keys written for a larger total cannot
        // show up in a smaller one.
        Engine e;
        e.prefs().setInt("TotalGuns", total);
        auto* pm = e.createObject("p").addComponent<PrefsManager>();
        pm->LockAllGuns();
        EXPECT_EQ(e.prefs().getInt("Gun0"), 1);
        EXPECT_EQ(e.prefs().getInt("Gun1"), 1);
        EXPECT_EQ(e.prefs().hasKey("Gun2"), last >= 2) << total;
        if (last >= 2) {
            EXPECT_TRUE(e.prefs().hasKey("Gun" + std::to_string(last)));
        }
        // This is the first key that must not exist: Gun21 for 21 guns, Gun3 for 3, and Gun2 when
        // last is -1, where max keeps the index above the two open guns.
        EXPECT_FALSE(e.prefs().hasKey("Gun" + std::to_string(std::max(2, last + 1))));
    }
}

// The accessors are static and are called with no PrefsManager in a scene, so the first-run values
// are not there and each getter shows its own fallback.
TEST_F(FirstRun, TypedAccessorsUseTheirOwnKeysAndFallbacks) {
    EXPECT_EQ(PrefsManager::currentLevel(), 0);
    EXPECT_EQ(PrefsManager::currentGraphicsLevel(), 2);
    EXPECT_FLOAT_EQ(PrefsManager::currentSensitivityLevel(), 0.5f);
    EXPECT_EQ(PrefsManager::TotalHealthKits(), 5);
    PrefsManager::setPlayerCash(250);
    EXPECT_EQ(PrefsManager::PlayerCashTotal(), 250);
    // The setter adds to the stored cash instead of replacing it: 250 followed by 250 reads back
    // as 500.
    PrefsManager::setPlayerCash(250);
    EXPECT_EQ(PrefsManager::PlayerCashTotal(), 500);
    PrefsManager::setCurrentSensitivityLevel(0.9f);
    EXPECT_FLOAT_EQ(prefs().getFloat("sensitivity"), 0.9f);
    EXPECT_FALSE(prefs().hasKey("Sensitivity")) << "lower-case key is a different key";
    PrefsManager::setCurrent(7);
    EXPECT_EQ(prefs().getInt("CurrentLevel"), 7);
}

}  // namespace
}  // namespace salvo
