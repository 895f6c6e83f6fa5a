// How a run ends: what it refuses before the boot, how it stops when asked, and what it says
// and returns when its files or its store fail it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/prefs.hpp"
#include "engine/sqlite_prefs.hpp"
#include "runner/runner.hpp"
#include "testing/read_file.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::runner {
namespace {

namespace fs = std::filesystem;

using salvo::testing::readFile;

// Each test gets its own folder and two temporary files in place of standard output and standard
// error, so what a run says on either can be compared separately.
class RunOutcome : public ::testing::Test {
  protected:
    void SetUp() override {
        out_ = std::tmpfile();
        err_ = std::tmpfile();
    }
    void TearDown() override {
        std::fclose(out_);
        std::fclose(err_);
    }
    // Options for a run of one mission on a store that does not exist until a run or seedStore
    // creates it. They copy the current stream pointers, so call this after seedStore or
    // clearOutput, which close the old streams.
    RunOptions options() {
        RunOptions o;
        o.storePath = (dir_ / "prefs.sqlite").string();
        o.eventsPath = (dir_ / "events.jsonl").string();
        o.missions = 1;
        o.out = out_;
        o.err = err_;
        return o;
    }
    // Boots once on the store, then writes integer keys as earlier play would have.
    void seedStore(const std::vector<std::pair<std::string, int>>& values) {
        RunOptions boot = options();
        // No events file for this boot, so events.jsonl holds only what the run under test writes.
        boot.eventsPath.clear();
        boot.missions = 0;
        ASSERT_EQ(runPlay(boot).exitCode(), kExitOk);
        // Opened after runPlay has returned and closed when this function ends, because a game
        // refuses to play on a store that is in use.
        PrefStore s(std::make_unique<SqlitePrefBackend>(boot.storePath));
        for (auto& [k, v] : values) s.setInt(k, v);
        ASSERT_TRUE(s.commit());
        clearOutput();
    }
    static std::string text(std::FILE* f) {
        // Flushing first makes buffered output readable. Reading goes on to the end of the file,
        // so the text can be asked for again and later output is added after it.
        std::fflush(f);
        std::rewind(f);
        std::string s;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
        return s;
    }
    void clearOutput() {
        std::fclose(out_);
        std::fclose(err_);
        out_ = std::tmpfile();
        err_ = std::tmpfile();
    }
    std::string out() { return text(out_); }
    std::string err() { return text(err_); }

    salvo::testing::TempDir dir_;
    std::FILE* out_ = nullptr;
    std::FILE* err_ = nullptr;
};

TEST_F(RunOutcome, AStopRequestEndsTheRunAtTheEndOfAFrameWithEverythingWritten) {
    // Zero means no request; another value is the number of the signal. It is atomic because the
    // run reads it on its own thread while the test sets it.
    std::atomic<int> stop{0};
    RunOptions o = options();
    o.campaign = true;
    o.stopRequest = &stop;
    // Written by the other thread, so it must not be read before the join.
    RunSummary s;
    std::thread run([&] { s = runPlay(o); });
    // Asked to stop once a mission result has reached the file, as a player's Ctrl-C would.
    for (int i = 0; i < 6000 && readFile(o.eventsPath).find("\"type\":\"result\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above lasts at most 6000 * 10 ms, one minute. The stop is set even if no result
    // came by then, so the join does not have to sit through the whole campaign.
    stop = SIGTERM;
    run.join();

    // The shell's convention for a process ended by a signal: SIGTERM is 15, so the status is 143.
    EXPECT_EQ(s.exitCode(), 128 + SIGTERM);
    EXPECT_EQ(s.stoppedBy, SIGTERM);
    ASSERT_FALSE(s.missions.empty());
    // Fewer than the 45 missions of the campaign, so the run ended because of the stop and not by
    // finishing.
    EXPECT_LT(s.completed, 45);
    EXPECT_NE(out().find("played " + counted(static_cast<long>(s.missions.size()), "mission")),
              std::string::npos);
    EXPECT_NE(err().find("salvo: play: stopped by SIGTERM after " + std::to_string(s.frames) + " frames"),
              std::string::npos)
        << err();
    // Every line is whole: the file ends at a line's end and holds each finished mission.
    std::string events = readFile(o.eventsPath);
    // Must hold before the next line, as back() on an empty string is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), '\n');
    size_t results = 0;
    // Stepping one character past each match keeps the search from finding the same line again.
    // The loop ends when find returns npos.
    for (size_t at = 0; (at = events.find("{\"type\":\"result\"", at)) != std::string::npos; ++at) ++results;
    EXPECT_EQ(results, s.missions.size());
    // The store is opened afresh, so these values are what reached the disk and not what the run
    // held in memory.
    PrefStore stored(std::make_unique<SqlitePrefBackend>(o.storePath));
    EXPECT_EQ(stored.getInt("TotalCoins"), s.totalCoins) << "progress up to the stop is saved";
    EXPECT_EQ(stored.getInt("PassedLevels"), s.passedLevels);
}

TEST_F(RunOutcome, AMissionLineNamesItsTargetAndTheSummaryTheGun) {
    // Mission 4 has to be reached already, or the run would be refused before the boot.
    seedStore({{"PassedLevels", 4}});
    RunOptions o = options();
    o.level = 4;
    RunSummary s = runPlay(o);
    ASSERT_EQ(s.exitCode(), kExitOk) << s.error;
    ASSERT_EQ(s.missions.size(), 1u);
    const MissionResult& r = s.missions[0];
    EXPECT_GT(r.target, 0);
    EXPECT_EQ(r.gunName, "M4") << "the first-run gun";
    char line[64];
    // Has to match the padding of the printed line: 7 kills of 12 gives "kills  7 of 12", with two
    // spaces before the 7.
    std::snprintf(line, sizeof line, "kills %2d of %2d", r.kills, r.target);
    EXPECT_NE(out().find(line), std::string::npos) << out();
    EXPECT_NE(out().find("played 1 mission: 1 completed"), std::string::npos) << out();
    EXPECT_NE(out().find("; gun M4;"), std::string::npos) << out();
    EXPECT_EQ(out().find("campaign complete"), std::string::npos);

    // Mission 4 has no intro: it logs "LevelStarted4" while its scene wakes, after the scene's line.
    std::string events = readFile(o.eventsPath);
    auto scene = events.find("{\"type\":\"scene\",\"index\":2,\"name\":\"Dust\"");
    auto started = events.find("\"name\":\"LevelStarted4\"");
    ASSERT_NE(scene, std::string::npos);
    ASSERT_NE(started, std::string::npos);
    EXPECT_LT(scene, started);
    EXPECT_NE(events.find("\"kills\":" + std::to_string(r.kills) + ",\"target\":" + std::to_string(r.target)),
              std::string::npos);
    // The closing brace in the search text also checks that gunName is the last field of the line.
    EXPECT_NE(events.find("\"gunName\":\"M4\"}"), std::string::npos);
}

TEST(Counted, OneIsSingular) {
    // Zero takes the plural; only 1 drops the s.
    EXPECT_EQ(counted(0, "mission"), "0 missions");
    EXPECT_EQ(counted(1, "mission"), "1 mission");
    EXPECT_EQ(counted(1, "headshot"), "1 headshot");
    EXPECT_EQ(counted(2, "headshot"), "2 headshots");
}

TEST_F(RunOutcome, AFinishedCampaignSaysSo) {
    // PassedLevels is one above the last mission passed, so 46 means all 45 are done, while
    // CurrentLevel stays on the last one that exists.
    seedStore({{"PassedLevels", 46}, {"CurrentLevel", 45}});
    RunOptions o = options();
    o.campaign = true;
    RunSummary s = runPlay(o);
    EXPECT_EQ(s.exitCode(), kExitOk) << s.error;
    EXPECT_TRUE(s.missions.empty());
    EXPECT_NE(out().find("mission 45 of 45 reached"), std::string::npos) << out();
    // The line ends on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(out().find("\ncampaign complete: all 45 missions completed\n"), std::string::npos) << out();
}

TEST_F(RunOutcome, RefusedBeforeTheBootWithNoSummaryAndNoStore) {
    // Each case changes one thing in options that would otherwise run, and names the status and
    // part of the message it must lead to.
    struct Case {
        const char* name;
        std::function<void(RunOptions&)> change;
        int status;
        const char* message;
    };
    // The last case goes through this folder and back out with "..", so it has to exist for that
    // path to lead to the store.
    fs::create_directory(dir_ / "ro");
    const Case cases[] = {
        {"level not reached", [](RunOptions& o) { o.level = 2; }, kExitRefused,
         "mission 2 is not reached yet (missions 1 to 1 are)"},
        {"events under a missing folder",
         [this](RunOptions& o) { o.eventsPath = (dir_ / "none" / "e.jsonl").string(); }, kExitFile,
         "cannot write the events file"},
        {"events named as the store", [](RunOptions& o) { o.eventsPath = o.storePath; }, kExitFile,
         "is the preference store"},
        {"analytics named as the store, another way",
         [this](RunOptions& o) { o.services.analyticsFile = (dir_ / "ro" / ".." / "prefs.sqlite").string(); },
         kExitFile, "the analytics file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before options(), which copies the stream pointers this call replaces.
        clearOutput();
        RunOptions o = options();
        c.change(o);
        RunSummary s = runPlay(o);
        EXPECT_EQ(s.exitCode(), c.status);
        EXPECT_FALSE(s.started);
        EXPECT_NE(s.error.find(c.message), std::string::npos) << s.error;
        EXPECT_EQ(out(), "") << "no summary of a run that never happened";
        EXPECT_EQ(err(), "salvo: play: " + s.error + "\n");
        // No case changes storePath and all share one folder, so a store made by an earlier case
        // would show up here too.
        EXPECT_FALSE(fs::exists(o.storePath)) << "a refused run creates no store";
    }
}

TEST_F(RunOutcome, AnEventsPathThatIsTheStoreThroughALinkIsRefusedAndTheStoreKept) {
    seedStore({{"PassedLevels", 7}});
    RunOptions o = options();
    // The bytes are taken before the run. Opening the link for writing would empty the store
    // behind it, and the comparison at the end would show that.
    std::string before = readFile(o.storePath);
    fs::create_symlink(o.storePath, dir_ / "events-link.jsonl");
    o.eventsPath = (dir_ / "events-link.jsonl").string();
    RunSummary s = runPlay(o);
    EXPECT_EQ(s.exitCode(), kExitFile);
    EXPECT_NE(s.error.find("is the preference store"), std::string::npos) << s.error;
    EXPECT_EQ(readFile(o.storePath), before);
}

TEST_F(RunOutcome, MissingContentIsAFileErrorBeforeTheBoot) {
    const char* old = std::getenv("SALVO_CONTENT");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    std::string saved = old ? old : "";
    fs::create_directory(dir_ / "empty");
    setenv("SALVO_CONTENT", (dir_ / "empty").c_str(), 1);
    RunOptions o = options();
    RunSummary s = runPlay(o);
    // Put back before the checks, since the environment belongs to the whole process and later
    // tests need the real content. A variable that was not set is removed again, which is not the
    // same as leaving it empty.
    if (old)
        setenv("SALVO_CONTENT", saved.c_str(), 1);
    else
        unsetenv("SALVO_CONTENT");
    EXPECT_EQ(s.exitCode(), kExitFile);
    EXPECT_NE(s.error.find("cannot read the game content"), std::string::npos) << s.error;
    EXPECT_FALSE(s.started);
    EXPECT_FALSE(fs::exists(o.storePath));
}

TEST_F(RunOutcome, EventsThatCannotBeWrittenAreReportedWithAFileStatus) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    RunOptions o = options();
    // This device opens normally but fails each write as if the disk were full. The error
    // therefore comes from writing, not from the check before the boot that catches a missing
    // folder.
    o.eventsPath = "/dev/full";
    RunSummary s = runPlay(o);
    EXPECT_EQ(s.exitCode(), kExitFile);
    EXPECT_NE(s.error.find("cannot write the events file '/dev/full': No space left on device"),
              std::string::npos)
        << s.error;
    EXPECT_NE(err().find(s.error), std::string::npos);
    EXPECT_NE(out().find("played "), std::string::npos) << "the game was played: its summary is printed";
}

TEST_F(RunOutcome, AStoreThatCannotBeWrittenSaysNothingWasSaved) {
    RunOptions o = options();
    // SQLite cannot open a folder as a database, so the run has nowhere to keep its progress.
    o.storePath = dir_.path().string();  // a folder
    RunSummary s = runPlay(o);
    // A store that cannot be written has its own status, apart from kExitFile, which stands for
    // trouble with events or content.
    EXPECT_EQ(s.exitCode(), kExitNotSaved);
    EXPECT_FALSE(s.saved);
    ASSERT_EQ(s.missions.size(), 1u) << "the game is played, in memory";
    EXPECT_NE(out().find("coins earned (not saved)"), std::string::npos) << out();
    EXPECT_EQ(out().find("in store"), std::string::npos) << out();
    EXPECT_NE(err().find("salvo: play: nothing was saved: the preference store '" + o.storePath +
                         "' could not be written\n"),
              std::string::npos)
        << err();
}

}  // namespace
}  // namespace salvo::runner
