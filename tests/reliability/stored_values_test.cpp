// Stored values out of range: the game plays a mission with a defined, sound value and says so once.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "engine/log.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "runner/runner.hpp"

namespace salvo::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One bad or extreme value, laid over the first-run values under key. message is a fragment of the
// expected log line.
struct ValueCase {
    const char* name;
    const char* key;
    PrefValue value;
    std::function<bool(const PrefStore&)> readsSound;  // the value the game uses
    const char* message;                               // empty: nothing to say
};

// A first run with no missions records the values a new game saves. Each case then copies them,
// replaces one, plays a mission on the result and checks the value read, the log and the coin
// balance.
TEST(StoredValues, OutOfRangeValuesPlayWithASoundValueAndAreReportedOnce) {
    std::FILE* sink = std::tmpfile();
    runner::RunOptions o;
    // Every case copies these options, so seed, mission count and frame time are the same
    // throughout and only the stored value differs.
    o.seed = 2;
    o.missions = 1;
    o.frameTime = 0.05f;
    o.quiet = true;
    o.out = o.err = sink;
    // The first-run values, as the game writes them.
    auto first = std::make_shared<std::map<std::string, PrefValue>>();
    {
        runner::RunOptions boot = o;
        boot.missions = 0;
        // Read them back through a store that outlives the run.
        boot.makeStore = [first]() -> std::unique_ptr<PrefBackend> {
            // The run owns its backend, so the saved values are also copied into a shared map that
            // is still there when the run is over.
            struct Copying : MemoryPrefBackend {
                std::shared_ptr<std::map<std::string, PrefValue>> into;
                bool save(const std::map<std::string, PrefValue>& changed) override {
                    // save receives only the changed entries, so they are merged into the map; a
                    // key saved twice keeps its last value.
                    for (auto& [k, v] : changed) (*into)[k] = v;
                    return MemoryPrefBackend::save(changed);
                }
            };
            auto b = std::make_unique<Copying>();
            b->into = first;
            return b;
        };
        ASSERT_EQ(runner::runPlay(boot).error, "");
        // Shows that the boot run really saved into the map. Comparing the inner values checks the
        // kind as well as the number: an int 1, not a float.
        ASSERT_EQ((*first)[pref_keys::FirstTime].value, PrefValue{1}.value);
    }
    using progress::currentLevel;
    using progress::passedLevels;
    using progress::sensitivity;
    using progress::totalCoins;
    // The phrase counted in the log for each case, whichever key was at fault.
    const char* range = "stored progress out of range";
    // 1 << 20 is 1,048,576 characters.
    const std::string longText(1 << 20, 'x');
    // The expected values follow a few rules. "PassedLevels" is held to 1..46, so 0 reads as 1 and
    // 47 as 46. A finite sensitivity that is too large is cut to 1, but NaN and both infinities
    // read as 0.3. A value of the wrong kind reads like a missing one: 0 coins, or level 1.
    // INT_MAX coins are valid and must not be reported. Where readsSound just returns true, the
    // case rests on the log and on the mission being played.
    const ValueCase cases[] = {
        {"coins negative",
         pref_keys::TotalCoins,
         {-500},
         [](auto& s) { return totalCoins(s) == 0; },
         "\"TotalCoins\" -500 reads as 0"},
        {"coins at the int limit",
         pref_keys::TotalCoins,
         {INT_MAX},
         [](auto& s) { return totalCoins(s) == INT_MAX; },
         ""},
        {"coins at the lowest int",
         pref_keys::TotalCoins,
         {INT_MIN},
         [](auto& s) { return totalCoins(s) == 0; },
         "reads as 0"},
        {"\"PassedLevels\" 0",
         pref_keys::PassedLevels,
         {0},
         [](auto& s) { return passedLevels(s) == 1; },
         "\"PassedLevels\" 0 reads as 1"},
        {"\"PassedLevels\" -5",
         pref_keys::PassedLevels,
         {-5},
         [](auto& s) { return passedLevels(s) == 1; },
         "\"PassedLevels\" -5 reads as 1"},
        {"\"PassedLevels\" 47",
         pref_keys::PassedLevels,
         {47},
         [](auto& s) { return passedLevels(s) == 46; },
         "\"PassedLevels\" 47 reads as 46"},
        {"\"PassedLevels\" 2147483647",
         pref_keys::PassedLevels,
         {INT_MAX},
         [](auto& s) { return passedLevels(s) == 46; },
         "\"PassedLevels\" 2147483647 reads as 46"},
        {"\"SelectedGun\" beyond the guns",
         pref_keys::SelectedGun,
         {21},
         [](auto& s) { return currentLevel(s) == 1; },
         "\"SelectedGun\" 21 is not one of the 21 guns"},
        {"\"SelectedGun\" negative",
         pref_keys::SelectedGun,
         {-3},
         [](auto& s) { return currentLevel(s) == 1; },
         "\"SelectedGun\" -3 is not one of"},
        {"sensitivity NaN",
         pref_keys::Sensitivity,
         {kNaN},
         [](auto& s) { return sensitivity(s) == 0.3f; },
         "\"Sensitivity\" nan reads as 0.3"},
        {"sensitivity infinite",
         pref_keys::Sensitivity,
         {kInf},
         [](auto& s) { return sensitivity(s) == 0.3f; },
         "\"Sensitivity\" inf reads as 0.3"},
        {"sensitivity minus infinite",
         pref_keys::Sensitivity,
         {-kInf},
         [](auto& s) { return sensitivity(s) == 0.3f; },
         "\"Sensitivity\" -inf reads as 0.3"},
        {"sensitivity huge",
         pref_keys::Sensitivity,
         {1e30f},
         [](auto& s) { return sensitivity(s) == 1.0f; },
         "\"Sensitivity\" 1e+30 reads as 1"},
        {"music volume NaN",
         pref_keys::GameMusicPref,
         {kNaN},
         [](auto&) { return true; },
         "\"GameMusicPref\" nan is not a volume"},
        {"sound volume infinite",
         pref_keys::GameSoundsPref,
         {kInf},
         [](auto&) { return true; },
         "\"GameSoundsPref\" inf is not a volume"},
        {"coins of the wrong kind",
         pref_keys::TotalCoins,
         {2.5f},
         [](auto& s) { return totalCoins(s) == 0; },
         "\"TotalCoins\" holds a float, not an int"},
        {"progress as a very long string",
         pref_keys::PassedLevels,
         {longText},
         [](auto& s) { return passedLevels(s) == 1; },
         "\"PassedLevels\" holds a string, not an int"},
        {"a very long string under a key of its own",
         "PlayerNote",
         {longText},
         [](auto&) { return true; },
         ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        runner::RunOptions run = o;
        // A fresh copy for each case, so one case's bad value never reaches the next.
        std::map<std::string, PrefValue> stored = *first;
        stored[c.key] = c.value;
        // Starts false, so a run that never asks for its store fails the check below as well.
        auto seen = std::make_shared<bool>(false);
        // stored and c are captured by reference, which holds because runPlay finishes within this
        // pass of the loop.
        run.makeStore = [&stored, &c, seen]() -> std::unique_ptr<PrefBackend> {
            auto b = std::make_unique<MemoryPrefBackend>();
            b->stored = stored;
            // The value is read through a copy of the backend, so the check cannot change the one
            // the game plays on. It happens during the run, so anything it logs lands in the same
            // capture.
            PrefStore check(std::make_unique<MemoryPrefBackend>(*b));
            *seen = c.readsSound(check);
            return b;
        };
        // Created anew for each case, so the count below does not add up over the cases.
        LogCapture log;
        runner::RunSummary s = runner::runPlay(run);
        EXPECT_EQ(s.error, "") << "the game plays";
        EXPECT_EQ(s.missions.size(), 1u);
        EXPECT_TRUE(*seen) << "reads as the sound value";
        // *c.message is the first character, which is zero for an empty message; such a case
        // expects no report at all.
        EXPECT_EQ(log.count(range), *c.message ? 1 : 0) << "said once";
        if (*c.message) {
            EXPECT_TRUE(log.contains(c.message));
        }
        // The test for Int matters: std::get<int> would throw on the case that stores 2.5f under
        // the same key.
        if (std::string(c.key) == pref_keys::TotalCoins && c.value.kind() == PrefKind::Int) {
            // Earned coins add to the balance without wrapping; the bot may spend some in the gun store.
            long long most = static_cast<long long>(std::get<int>(c.value.value)) + s.coins;
            // The sum is made in long long because it can pass the int range: 2147483647 plus 10
            // earned coins is 2147483657, which min brings back to INT_MAX.
            EXPECT_LE(s.totalCoins, std::min<long long>(most, INT_MAX));
            // With INT_MAX stored the lower bound is 0, so a sum that wrapped round to a negative
            // number fails here.
            EXPECT_GE(s.totalCoins, std::min(0, std::get<int>(c.value.value)))
                << "no wrap past the int range";
        }
    }
    std::fclose(sink);
}

}  // namespace
}  // namespace salvo::testing
