// Stored progress out of range is read as the nearest sound value and reported once when the
// store component starts; the file keeps what it holds. Coins stay inside the int range.
#include "game/progress/stored_progress.hpp"

#include <climits>

#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Feeds stored level and coin values, some out of range, through the progress readers and checks
// what they return, what is logged and what stays in the store. Levels go through a full scene
// with the preferences component, because its start makes the report. The coin and message tests
// call the progress functions directly. Cases that need an empty store swap in a new engine first.
class StoredProgress : public testing::EngineTest {
  protected:
    PrefStore& prefs() { return engine().prefs(); }
    void freshEngine() {
        // Destroys the old engine before the new one is built, so the two never overlap. A store
        // reference taken earlier is dead after this, which is why the tests call prefs() again
        // each time.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
    }
};

// Passed levels read within 1 to 46, and the current level within 1 to the smaller of 45 and the
// passed value as read. So 60/3 reads as 46/3, 3/10 as 3/3 and 46/50 as 46/45. The pair 46/46 also
// reads as 45 but is not reported.
TEST_F(StoredProgress, LevelsReadAsTheNearestSoundValueAndAreReportedOnce) {
    struct Case {
        int passed, current;
        int passedRead, currentRead;
        bool reported;
    };
    const Case cases[] = {
        {1, 1, 1, 1, false},     {10, 4, 10, 4, false}, {46, 45, 46, 45, false},
        {46, 46, 46, 45, false},  // the game's own value after the last mission's Menu button
        {0, 1, 1, 1, true},      {-5, 1, 1, 1, true},   {60, 3, 46, 3, true},
        {3, 10, 3, 3, true},     {5, 0, 5, 1, true},    {5, -2, 5, 1, true},
        {46, 50, 46, 45, true},
    };
    for (const Case& c : cases) {
        std::string name = std::to_string(c.passed) + "/" + std::to_string(c.current);
        freshEngine();
        log_->clear();
        // Marks the store as used; otherwise the first-run step would overwrite the values under
        // test.
        prefs().setInt(pref_keys::FirstTime, 1);
        prefs().setInt(pref_keys::PassedLevels, c.passed);
        prefs().setInt(pref_keys::CurrentLevel, c.current);
        loadScene([](Engine& e) { e.createObject("Prefs").addComponent<PrefsManager>(); });
        engine().runFrames(3);
        EXPECT_EQ(progress::passedLevels(prefs()), c.passedRead) << name;
        EXPECT_EQ(progress::currentLevel(prefs()), c.currentRead) << name;
        // Three frames have run by now, so a report repeated on each step would count more than
        // once.
        EXPECT_EQ(log_->count("stored progress out of range"), c.reported ? 1 : 0) << name;
        EXPECT_EQ(prefs().getInt(pref_keys::PassedLevels), c.passed) << name << ": reading does not rewrite";
        EXPECT_EQ(prefs().getInt(pref_keys::CurrentLevel), c.current) << name;
    }
}

// The current level is limited by the passed value after correction: 0 reads as 1, and so 9 reads
// as 1 as well.
TEST_F(StoredProgress, TheReportNamesEachValueAndWhatItReadsAs) {
    prefs().setInt(pref_keys::PassedLevels, 0);
    prefs().setInt(pref_keys::CurrentLevel, 9);
    progress::reportUnsoundProgress(prefs());
    EXPECT_TRUE(log_->contains("\"PassedLevels\" 0 reads as 1, \"CurrentLevel\" 9 reads as 1"));
}

// A plain int sum of INT_MAX − 10 and 500 would overflow, so the result stops at the end of the
// range, in both directions. A missing key counts as 0, and a balance may go negative: 100 − 300 =
// −200.
TEST_F(StoredProgress, CoinsSaturateAtTheIntRange) {
    struct Case {
        bool stored;
        int before, add, after;
    };
    const Case cases[] = {
        {true, 1000, 700, 1700},
        {false, 0, 50, 50},
        {true, INT_MAX - 10, 500, INT_MAX},
        {true, INT_MAX, 1000, INT_MAX},
        {true, INT_MIN + 5, -100, INT_MIN},
        {true, 100, -300, -200},
    };
    for (const Case& c : cases) {
        freshEngine();
        if (c.stored) prefs().setInt(pref_keys::TotalCoins, c.before);
        progress::addCoins(prefs(), c.add);
        EXPECT_EQ(prefs().getInt(pref_keys::TotalCoins), c.after) << c.before << " + " << c.add;
    }
}

}  // namespace
}  // namespace salvo
