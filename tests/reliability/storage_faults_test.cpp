// The store under storage faults, through a fault-injecting SQLite VFS and real file conditions:
// the game plays on from memory, says once that progress is not saved, saves again when the store
// recovers, and the file always holds the state before a save or after it, never a mix.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/log.hpp"
#include "fault_vfs.hpp"
#include "runner/runner.hpp"
#include "store_check.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {
namespace {

namespace fs = std::filesystem;
using runner::RunOptions;
using runner::runPlay;

class StorageFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        sink_ = std::tmpfile();
        path_ = (dir_ / "prefs.sqlite").string();
        RunOptions boot = options();
        boot.missions = 0;
        ASSERT_TRUE(runPlay(boot).error.empty());
        // A player well into the campaign: first-run values written over it would show.
        PrefStore p(std::make_unique<SqlitePrefBackend>(path_));
        p.setInt("PassedLevels", 12);
        p.setInt("CurrentLevel", 12);
        p.setInt("TotalCoins", 9150);
        p.setInt("Gun5", 1);
        ASSERT_TRUE(p.commit());
    }
    void TearDown() override { std::fclose(sink_); }
    RunOptions options() {
        RunOptions o;
        o.storePath = path_;
        o.seed = 8;
        o.missions = 1;
        o.frameTime = 0.05f;
        o.quiet = true;
        o.out = o.err = sink_;
        return o;
    }
    TempDir dir_;
    std::string path_;
    std::FILE* sink_ = nullptr;
};

struct LoopCase {
    FaultOp op;
    FaultVfs::Action action;
    int stride;  // the next fault comes within this many operations of its kind after a recovery
    long spell;  // operations failed in a row by each fault
};

// One mission with a fault injected again after every recovery.
TEST_F(StorageFaults, FaultsOverAWholeMissionLeaveTheOldStateOrTheNew) {
    const LoopCase cases[] = {
        {FaultOp::Read, FaultVfs::Action::Fail, 2, 1},
        {FaultOp::Write, FaultVfs::Action::Fail, 12, 1},
        {FaultOp::Write, FaultVfs::Action::DiskFull, 12, 3},
        {FaultOp::Sync, FaultVfs::Action::Fail, 3, 1},
        {FaultOp::Lock, FaultVfs::Action::Fail, 4, 1},
        {FaultOp::Write, FaultVfs::Action::Fail, 40, 200},
    };
    std::mt19937 rng(11);
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(faultOpName(c.op)) +
                     (c.action == FaultVfs::Action::DiskFull ? " disk full" : "") + ", spells of " +
                     std::to_string(c.spell));
        FaultVfs vfs;
        auto armNext = [&] {
            vfs.arm(c.op, 1 + static_cast<long>(rng() % static_cast<unsigned>(c.stride)), c.action, c.spell);
        };
        std::shared_ptr<CheckingBackend::Tally> tally;
        int failures = 0, recoveries = 0;
        bool failing = false;
        RunOptions o = options();
        o.missions = 3;
        o.makeStore = [&]() -> std::unique_ptr<PrefBackend> {
            auto b = std::make_unique<CheckingBackend>(path_, vfs.base()->zName);
            tally = b->tally;
            b->afterSave = [&](bool ok) {
                if (!ok && !failing) ++failures;
                if (ok && failing) {
                    ++recoveries;
                    armNext();
                }
                failing = !ok;
            };
            armNext();  // after the open: these faults are for the saves
            return b;
        };
        LogCapture log;
        runner::RunSummary s = runPlay(o);
        vfs.clear();
        EXPECT_EQ(s.error, "");
        ASSERT_EQ(s.missions.size(), 3u) << "the game plays on from memory";
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->mixed, 0);
        EXPECT_GT(vfs.faultsInjected(), 0);
        EXPECT_EQ(log.count("could not save"), failures) << "one message per spell of failures";
        EXPECT_EQ(log.count("saving works again"), recoveries);
        StoreFile file = readStoreFile(path_);
        EXPECT_EQ(file.integrity, "ok");
        if (!failing) {
            // Everything played is stored once the store has recovered.
            EXPECT_EQ(std::get<int>(file.values.at("PassedLevels").value), s.passedLevels);
            EXPECT_EQ(std::get<int>(file.values.at("TotalCoins").value), s.totalCoins);
        }
        std::printf(
            "[ faults   ] %-5s%s: %ld faults injected, %d spells, %d recoveries; saves: %d stored, "
            "%d failed leaving the old state, %d failed after the new state was stored, %d mixed\n",
            faultOpName(c.op), c.action == FaultVfs::Action::DiskFull ? " (disk full)" : "",
            vfs.faultsInjected(), failures, recoveries, tally->saved, tally->failedOld, tally->failedNew,
            tally->mixed);
    }
}

// A fault while the store opens: nothing the player has is lost or overwritten by first-run values.
TEST_F(StorageFaults, AFaultWhileTheStoreOpensLosesNothing) {
    StoreFile old = readStoreFile(path_);
    for (FaultOp op : {FaultOp::Read, FaultOp::Lock}) {
        for (long n = 1; n <= 12; ++n) {
            SCOPED_TRACE(std::string(faultOpName(op)) + " " + std::to_string(n));
            FaultVfs vfs;
            vfs.arm(op, n, FaultVfs::Action::Fail, 1);
            RunOptions o = options();
            o.missions = 0;
            runPlay(o);
            vfs.clear();
            StoreFile now = readStoreFile(path_);
            EXPECT_EQ(now.integrity, "ok");
            for (const auto& [k, v] : old.values) {
                ASSERT_TRUE(now.values.count(k)) << k << " disappeared";
                if (k != "TotalLevels") {
                    EXPECT_EQ(now.values.at(k).value, v.value) << k;
                }
            }
            for (const auto& e : fs::directory_iterator(dir_.path()))
                EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos)
                    << "a sound store was moved aside";
        }
    }
}

}  // namespace
}  // namespace salvo::testing
