// The bot plays real missions from the real content through the runner, as `salvo play` does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs.hpp"
#include "engine/sqlite_prefs.hpp"
#include "game/progress/pref_keys.hpp"
#include "runner/runner.hpp"
#include "testing/read_file.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::runner {
namespace {

namespace fs = std::filesystem;

using salvo::testing::readFile;

// The tests judge a run by its summary, its events file and its store. What it prints is not
// looked at, so both output streams go into one temporary file.
class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override { sink_ = std::tmpfile(); }
    void TearDown() override {
        if (sink_) std::fclose(sink_);
    }
    // Boots the game once on the store (its first-run step), then writes integer keys as earlier
    // play would have.
    void seedStore(const std::string& store, const std::vector<std::pair<std::string, int>>& values) {
        // The boot must come first: its first-run step writes values of its own, such as 1000
        // coins, and the values given here then replace them.
        RunOptions boot;
        boot.storePath = store;
        boot.missions = 0;
        boot.out = boot.err = sink_;
        ASSERT_TRUE(runPlay(boot).error.empty());
        // Closed at the end of the function, so the run under test can open the store.
        PrefStore s(std::make_unique<SqlitePrefBackend>(store));
        for (auto& [k, v] : values) s.setInt(k, v);
        s.commit();
    }
    // Opens the store for a single read and closes it again. Call it only between runs, since a
    // game will not play on a store that something else has open.
    int storedInt(const std::string& store, const std::string& key) {
        PrefStore s(std::make_unique<SqlitePrefBackend>(store));
        return s.getInt(key);
    }
    // The name gives a run its own store and events file, so one test can make several runs in the
    // same folder without them meeting.
    RunOptions options(const std::string& name) {
        RunOptions o;
        o.storePath = (dir_ / (name + ".sqlite")).string();
        o.eventsPath = (dir_ / (name + ".jsonl")).string();
        o.missions = 1;
        o.out = sink_;
        o.err = sink_;
        return o;
    }
    salvo::testing::TempDir dir_;
    std::FILE* sink_ = nullptr;
};

TEST_F(RunnerTest, SameStoreSeedAndFlagsGiveTheSameEventFile) {
    std::string files[2];
    for (int i = 0; i < 2; ++i) {
        // Each round starts on a new store of its own. On a shared one the second run would begin
        // with the progress of the first and play other missions.
        RunOptions o = options("run" + std::to_string(i));
        o.missions = 2;
        RunSummary s = runPlay(o);
        ASSERT_TRUE(s.error.empty()) << s.error;
        files[i] = readFile(o.eventsPath);
    }
    // Two empty files would be equal as well, so this gives the next comparison its meaning.
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]);
    // Another seed plays another game.
    RunOptions o = options("other");
    o.missions = 2;
    // The store is new and the missions are two, as before, so the seed is all that differs.
    o.seed = 7;
    ASSERT_TRUE(runPlay(o).error.empty());
    EXPECT_NE(readFile(o.eventsPath), files[0]);
}

TEST_F(RunnerTest, DefaultSkillCompletesAMissionAndTheStoreHoldsTheProgress) {
    RunOptions o = options("pass");
    // Opens missions 1 to 4; without it the run would be refused, as a new store has only mission
    // 1.
    seedStore(o.storePath, {{pref_keys::PassedLevels, 4}});
    o.level = 4;
    RunSummary s = runPlay(o);
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.missions.size(), 1u);
    const MissionResult& r = s.missions[0];
    EXPECT_EQ(r.mission, 4);
    EXPECT_EQ(r.scene, "Dust");
    EXPECT_EQ(r.result, "passed");
    // A kill pays 50 and a headshot 100 more: 6 kills, 2 of them headshots, give 300 + 200 = 500.
    EXPECT_EQ(r.coins, r.kills * 50 + r.headshots * 100);
    EXPECT_GT(r.health, 0);
    // The store is the game's: coins on top of the first-run 1000, the next mission unlocked and
    // chosen by the Next button.
    EXPECT_EQ(storedInt(o.storePath, pref_keys::TotalCoins), 1000 + r.coins);
    // Passing the highest open mission opens the next, so 4 becomes 5.
    EXPECT_EQ(storedInt(o.storePath, pref_keys::PassedLevels), 5);
    EXPECT_EQ(storedInt(o.storePath, pref_keys::CurrentLevel), 5);

    std::string events = readFile(o.eventsPath);
    // Gives the position of a text, or npos if it is absent. As npos is the largest value, "less
    // than" would hold for a missing text too, so the events are asserted to be there before their
    // order is compared.
    auto at = [&](const std::string& s) { return events.find(s); };
    // The game starts in the splash, which goes on to the menu, which goes on to the mission.
    ASSERT_EQ(at("{\"type\":\"scene\",\"index\":0,\"name\":\"Splash\""), 0u);
    ASSERT_NE(at("{\"type\":\"scene\",\"index\":1,\"name\":\"MainMenu\""), std::string::npos);
    ASSERT_NE(at("{\"type\":\"scene\",\"index\":2,\"name\":\"Dust\""), std::string::npos);
    EXPECT_LT(at("\"index\":1,"), at("\"index\":2,"));
    EXPECT_GT(storedInt(o.storePath, "PrivacyPolicy"), 0) << "the bot accepted the privacy notice";
    // It walked the menu's chain to the card of mission 4.
    size_t last = at("\"index\":1,");
    // Each screen must come later in the file than the one before. The position in last moves
    // forward with every step and ends at the level selection, which must still come before the
    // mission's scene.
    for (const char* screen : {"MainMenu", "GunSelection", "ModeSelection", "LevelSelection"}) {
        size_t here = at("{\"type\":\"event\",\"name\":\"" + std::string(screen) + "\"");
        ASSERT_NE(here, std::string::npos) << screen;
        EXPECT_GT(here, last) << screen;
        last = here;
    }
    EXPECT_LT(last, at("\"index\":2,"));
    ASSERT_NE(at("{\"type\":\"event\",\"name\":\"LevelStarted4\",\"time\":"), std::string::npos);
    ASSERT_NE(at("{\"type\":\"event\",\"name\":\"LevelPassed4\""), std::string::npos);
    EXPECT_LT(at("LevelStarted4"), at("LevelPassed4"));
    // Built with the kills from the summary, so the file and the summary have to agree.
    EXPECT_NE(at("{\"type\":\"result\",\"mission\":4,\"scene\":\"Dust\",\"result\":\"passed\",\"kills\":" +
                 std::to_string(r.kills)),
              std::string::npos);
}

TEST_F(RunnerTest, LowSkillFailsALateMission) {
    RunOptions o = options("fail");
    seedStore(o.storePath, {{pref_keys::PassedLevels, 30}});
    o.level = 30;
    std::string err;
    // The optional is read without a check, which is fine only because "low" is a name that parse
    // knows.
    o.skill = *Skill::parse("low", err);
    RunSummary s = runPlay(o);
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.missions.size(), 1u);
    EXPECT_EQ(s.missions[0].result, "failed");
    EXPECT_EQ(s.missions[0].health, 0);
    std::string events = readFile(o.eventsPath);
    EXPECT_NE(events.find("\"name\":\"LevelFailed30\""), std::string::npos);
    // Looks for the start of the name, so no mission at all may have been logged as passed.
    EXPECT_EQ(events.find("LevelPassed"), std::string::npos);
    // Restart keeps the mission; nothing is unlocked.
    EXPECT_EQ(storedInt(o.storePath, pref_keys::CurrentLevel), 30);
    EXPECT_EQ(storedInt(o.storePath, pref_keys::PassedLevels), 30);
    // Coins earned in a failed mission are kept on top of the first 1000.
    EXPECT_EQ(storedInt(o.storePath, pref_keys::TotalCoins), 1000 + s.missions[0].coins);
}

TEST_F(RunnerTest, WithoutAutomaticFireTheBotPressesTheFireButton) {
    RunOptions o = options("manual");
    // With automatic fire off, shots come from the fire button alone, so kills and a pass show
    // that the bot presses it.
    seedStore(o.storePath, {{pref_keys::PassedLevels, 5}, {pref_keys::AutoShoot, 0}});
    o.level = 5;
    RunSummary s = runPlay(o);
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.missions.size(), 1u);
    EXPECT_EQ(s.missions[0].result, "passed");
    EXPECT_GT(s.missions[0].kills, 0);
}

TEST_F(RunnerTest, TheResultLineCountsTheSoldiersTheBotKilled) {
    // Mission 10 starts in sight of the mosque's sentry; automatic fire is on, as a new store has it.
    RunOptions o = options("soldiers");
    seedStore(o.storePath, {{pref_keys::PassedLevels, 10}});
    o.level = 10;
    RunSummary s = runPlay(o);
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.missions.size(), 1u);
    const MissionResult& r = s.missions[0];
    EXPECT_GT(r.soldiers, 0);
    // Soldiers are counted among the kills, not beside them.
    EXPECT_LE(r.soldiers, r.kills);
    // The comma ends the number, so a count of 1 does not match a line that says 12.
    EXPECT_NE(readFile(o.eventsPath).find("\"soldiers\":" + std::to_string(r.soldiers) + ","),
              std::string::npos);
}

TEST_F(RunnerTest, RefusesAMissionNotReachedAndBootsOnlyWithZeroMissions) {
    RunOptions o = options("refuse");
    // On a new store only mission 1 is open, so 9 is refused before the boot and before the store
    // file is made.
    o.level = 9;
    RunSummary s = runPlay(o);
    EXPECT_EQ(s.error, "mission 9 is not reached yet (missions 1 to 1 are)");
    EXPECT_EQ(s.exitCode(), kExitRefused);
    EXPECT_TRUE(s.missions.empty());
    EXPECT_FALSE(fs::exists(o.storePath)) << "a refused run creates no store";

    RunOptions boot = options("boot");
    // Zero missions still runs the first-run step, but no mission is started.
    boot.missions = 0;
    s = runPlay(boot);
    EXPECT_TRUE(s.error.empty());
    EXPECT_TRUE(s.missions.empty());
    EXPECT_EQ(storedInt(boot.storePath, pref_keys::TotalCoins), 1000) << "the first-run step ran";
    EXPECT_EQ(readFile(boot.eventsPath).find("LevelStarted"), std::string::npos);
}

TEST_F(RunnerTest, AGameOnAStoreInUseStopsBeforePlaying) {
    RunOptions o = options("shared");
    seedStore(o.storePath, {{pref_keys::TotalCoins, 700}});
    // Has to stay alive until runPlay returns, since the open backend is what marks the store as
    // in use. seedStore has closed its own by now; otherwise this one could not get the store.
    SqlitePrefBackend first(o.storePath);  // the game already playing on it
    ASSERT_EQ(first.openStatus(), PrefOpenStatus::Ok);
    RunSummary s = runPlay(o);
    EXPECT_NE(s.error.find("another game is playing on this store"), std::string::npos) << s.error;
    EXPECT_TRUE(s.missions.empty());
    // The run ends before the first frame, so the game already playing is not disturbed.
    EXPECT_EQ(s.frames, 0) << "nothing was played";
}

TEST(SkillParse, NamesAndNumbers) {
    std::string err;
    struct Case {
        const char* text;
        bool ok;
        float level;
    };
    // Numbers from 0 to 1 are taken, with 1 itself allowed, while 1.5 and -0.1 fall outside.
    // Unknown words and empty text are refused. The level in a refused case is not compared.
    for (auto [text, ok, level] :
         {Case{"low", true, 0.1f}, Case{"default", true, kDefaultSkillLevel}, Case{"high", true, 0.9f},
          Case{"0.25", true, 0.25f}, Case{"1", true, 1.0f}, Case{"1.5", false, 0}, Case{"-0.1", false, 0},
          Case{"pro", false, 0}, Case{"", false, 0}}) {
        auto s = Skill::parse(text, err);
        EXPECT_EQ(s.has_value(), ok) << text;
        // An empty optional must not be read, so the level is checked only when the text was
        // accepted.
        if (s) {
            EXPECT_FLOAT_EQ(s->level, level) << text;
        }
    }
    // err still holds the message of the last refused case, the empty text, so that case has to
    // stay at the end or be followed by another refused one.
    EXPECT_NE(err.find("needs low, default, high"), std::string::npos);
    // Both values fall as skill rises: a weaker bot reacts later and aims less exactly.
    EXPECT_GT(Skill::at(0.1f).reactionTime, Skill::at(0.9f).reactionTime);
    EXPECT_GT(Skill::at(0.1f).aimError, Skill::at(0.9f).aimError);
}

}  // namespace
}  // namespace salvo::runner
