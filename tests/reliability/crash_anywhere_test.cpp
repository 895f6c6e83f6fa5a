// A phone kills the game at any moment. The real salvo binary plays the first missions and is stopped with
// SIGKILL at seeded random moments, then started again on the same store; after every kill the
// store is checked the way the next start reads it. A second suite stops the process inside the
// store's commit, at the Nth write or sync of a mission, through the fault-injecting VFS.
//
// SALVO_RELIABILITY_KILLS sets the number of kills (scripts/reliability.sh --kills N).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include "content/content.hpp"
#include "fault_vfs.hpp"
#include "game/progress/pref_keys.hpp"
#include "runner/runner.hpp"
#include "store_check.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int killsWanted(int fallback) {
    const char* v = std::getenv("SALVO_RELIABILITY_KILLS");
    return v && *v ? std::atoi(v) : fallback;
}

int intOf(const StoreFile& f, const char* key) {
    auto it = f.values.find(key);
    return it == f.values.end() || it->second.kind() != PrefKind::Int ? -1 : std::get<int>(it->second.value);
}

struct Life {
    std::string out;
    bool killed = false;
    int exitCode = -1;
};

// Runs salvo with `args`; SIGKILLs it after `killAfterMs` unless it ends first (< 0: never).
Life runSalvo(const std::vector<std::string>& args, int killAfterMs) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) std::abort();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFd[1], 1);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(pipeFd[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(SALVO_BINARY));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(SALVO_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    Life life;
    auto deadline = Clock::now() + std::chrono::milliseconds(killAfterMs < 0 ? 600000 : killAfterMs);
    char buf[4096];
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            life.killed = true;
            break;
        }
        pollfd p{pipeFd[0], POLLIN, 0};
        if (::poll(&p, 1, left) > 0) {
            ssize_t n = ::read(pipeFd[0], buf, sizeof buf);
            if (n <= 0) break;  // the game ended by itself
            life.out.append(buf, static_cast<size_t>(n));
        }
    }
    ssize_t n;
    while ((n = ::read(pipeFd[0], buf, sizeof buf)) > 0) life.out.append(buf, static_cast<size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        life.killed = true;
    } else {
        life.killed = false;
        life.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return life;
}

// The mission lines a life printed: the coins they paid, and how many unlocked a mission (a pass of
// the newest reached mission; a replayed one unlocks nothing).
struct Printed {
    int unlocks = 0;
    long coins = 0;
};
Printed printedResults(const std::string& out, int passedBefore) {
    Printed p;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        int mission, coins;
        char scene[32], result[32];
        size_t at = line.find(" coins ");
        if (std::sscanf(line.c_str(), "mission %d %31s %31s", &mission, scene, result) != 3 ||
            at == std::string::npos || std::sscanf(line.c_str() + at, " coins %d", &coins) != 1)
            continue;
        std::string r = result;
        if ((r == "passed" || r == "skipped") && mission == passedBefore + p.unlocks) ++p.unlocks;
        if (r != "skipped") p.coins += coins;  // a skip's coins were paid by the failed screen
    }
    return p;
}

class CrashAnywhere : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = content::loadContentSet();
        ASSERT_TRUE(loaded.ok()) << loaded.error().text();
        content_ = std::make_shared<const content::ContentSet>(std::move(loaded.value()));
        start_ = (dir_ / "start.sqlite").string();
        Life boot = runSalvo({"play", "--store", start_, "--missions", "0", "--quiet"}, -1);
        ASSERT_EQ(boot.exitCode, 0) << boot.out;
    }
    // Plays on until mission kGoal is reached: as many missions as are left to reach it.
    std::vector<std::string> play(const std::string& store) const {
        int left = std::max(1, kGoal - intOf(readStoreFile(store), "PassedLevels"));
        return {"play",         "--store", store,     "--seed", "5", "--missions", std::to_string(left),
                "--frame-time", "0.05",    "--skill", "high"};
    }
    static bool reached(const StoreFile& f) { return intOf(f, "PassedLevels") >= kGoal; }
    void copyStart(const std::string& to) const {
        fs::copy_file(start_, to, fs::copy_options::overwrite_existing);
        std::error_code ec;
        fs::remove(to + ".lock", ec);
    }
    // A round plays the first missions from a fresh store until this mission is reached.
    static constexpr int kGoal = 7;
    TempDir dir_;
    std::string start_;
    std::shared_ptr<const content::ContentSet> content_;  // the gun prices
};

TEST_F(CrashAnywhere, KilledAtRandomMomentsTheStoreStaysWholeAndTheCampaignEndsAsWithoutKills) {
    const int wanted = killsWanted(30);
    std::string refStore = (dir_ / "reference.sqlite").string();
    copyStart(refStore);
    auto refStart = Clock::now();
    for (int tries = 0; !reached(readStoreFile(refStore)); ++tries) {
        ASSERT_LT(tries, 10);
        Life ref = runSalvo(play(refStore), -1);
        ASSERT_EQ(ref.exitCode, 0) << ref.out;
    }
    StoreFile reference = readStoreFile(refStore);

    std::mt19937 rng(20261223);
    // Kill moments spread over a whole uninterrupted round: boot, menu, loads, play, result screens.
    int roundMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - refStart).count());
    std::uniform_int_distribution<int> moment(40, std::max(200, roundMs));
    std::string store = (dir_ / "prefs.sqlite").string();
    int kills = 0, rounds = 0, lives = 0, unprintedUnlocks = 0;
    while (kills < wanted) {
        copyStart(store);
        ++rounds;
        StoreFile prev = readStoreFile(store);
        for (;;) {
            int after = moment(rng);
            Life life = runSalvo(play(store), kills < wanted ? after : -1);
            ++lives;
            ASSERT_LT(lives, 3 * wanted + 100) << "the run does not get on";
            StoreFile now = readStoreFile(store);
            SCOPED_TRACE("round " + std::to_string(rounds) + ", kill " + std::to_string(kills + 1) + " at " +
                         std::to_string(after) + " ms");
            ASSERT_TRUE(now.opened);
            ASSERT_EQ(now.integrity, "ok");
            for (const auto& [k, v] : prev.values) ASSERT_TRUE(now.values.count(k)) << k << " disappeared";
            int dp = intOf(now, "PassedLevels") - intOf(prev, "PassedLevels");
            long dc = static_cast<long>(intOf(now, "TotalCoins")) - intOf(prev, "TotalCoins");
            ASSERT_GE(dp, 0) << "\"PassedLevels\" went down";
            // A mission's unlock and coins are stored in one commit; the result line comes later,
            // when the result screen is left, so a kill can fall between them.
            Printed printed = printedResults(life.out, intOf(prev, "PassedLevels"));
            int unprinted = dp - printed.unlocks;
            ASSERT_TRUE(unprinted == 0 || unprinted == 1) << life.out;
            // Coins go down only for a gun bought in the menu's store.
            bool bought = false;
            for (const auto& [k, v] : now.values)
                if (k.rfind("Gun", 0) == 0 && k.size() > 3 &&
                    std::isdigit(static_cast<unsigned char>(k[3])) && intOf(now, k.c_str()) == 1 &&
                    intOf(prev, k.c_str()) == 0)
                    bought = true;
            if (!bought) {
                ASSERT_GE(dc - printed.coins, 0) << "coins went missing";
                if (unprinted == 1) {
                    EXPECT_GT(dc - printed.coins, 0) << "an unlock stored without its coins";
                }
            }
            if (unprinted == 1) ++unprintedUnlocks;
            prev = now;
            if (!life.killed) {
                ASSERT_EQ(life.exitCode, 0) << life.out;
                if (reached(now)) break;
                continue;  // the bot failed a mission: play on
            }
            ++kills;
            if (reached(now)) break;  // killed after the round's last press
        }
        // The round ends as the uninterrupted run does; the coins of replayed missions differ.
        StoreFile final = readStoreFile(store);
        for (const auto& [k, v] : reference.values) {
            ASSERT_TRUE(final.values.count(k)) << k;
            // A kill on the last result screen leaves its mission the one to play (the menu then
            // offers the newest one).
            if (k == "CurrentLevel") {
                EXPECT_GE(intOf(final, "CurrentLevel"), kGoal - 1);
                EXPECT_LE(intOf(final, "CurrentLevel"), kGoal);
            } else if (k != "TotalCoins" && k != "SelectedGun" && k != "LastSelectedGun" &&
                       k.rfind("Gun", 0) != 0) {
                // (the coins, and so the guns the bot buys with them, differ with the replays)
                EXPECT_EQ(final.values.at(k).value, v.value) << k;
            }
        }
        EXPECT_EQ(final.values.size(), reference.values.size());
        // Coins go down only for the guns the bot bought in the store.
        StoreFile start = readStoreFile(start_);
        int spent = 0;
        for (int g = 0; g < static_cast<int>(content_->guns.guns.size()); ++g)
            if (intOf(final, pref_keys::Gun(g).c_str()) == 1 && intOf(start, pref_keys::Gun(g).c_str()) != 1)
                spent += content_->guns.guns[static_cast<size_t>(g)].item_Price;
        EXPECT_GE(intOf(final, "TotalCoins") + spent, intOf(start, "TotalCoins"));
        std::printf("[ crash    ] round %d ended: \"TotalCoins\" %d (uninterrupted %d)\n", rounds,
                    intOf(final, "TotalCoins"), intOf(reference, "TotalCoins"));
    }
    std::printf(
        "[ crash    ] %d kills over %d lives in %d rounds; every store whole, no progress lost, %d kills "
        "fell between a mission's commit and its result line\n",
        kills, lives, rounds, unprintedUnlocks);
}

// Stops the process inside the store's commit: at the Nth write or sync of a mission the bot passes.
TEST_F(CrashAnywhere, KilledInsideTheCommitCoinsAndUnlockAreStoredTogether) {
    runner::RunOptions o;
    std::FILE* sink = std::tmpfile();
    o.seed = 3;
    o.missions = 1;
    o.frameTime = 0.05f;
    o.quiet = true;
    o.out = o.err = sink;
    StoreFile before = readStoreFile(start_);

    std::string store = (dir_ / "prefs.sqlite").string();
    copyStart(store);
    long writes = 0, syncs = 0;
    {
        FaultVfs counting;
        o.storePath = store;
        runner::RunSummary s = runPlay(o);
        ASSERT_EQ(s.error, "");
        ASSERT_EQ(s.completed, 1) << "the reference mission is passed";
        writes = counting.operations(FaultOp::Write);
        syncs = counting.operations(FaultOp::Sync);
    }
    StoreFile after = readStoreFile(store);
    const int c0 = intOf(before, "TotalCoins"), p0 = intOf(before, "PassedLevels");
    const int c1 = intOf(after, "TotalCoins"), p1 = intOf(after, "PassedLevels");
    ASSERT_EQ(p1, p0 + 1);
    ASSERT_GT(c1, c0);

    int kills = 0, oldState = 0, newState = 0;
    for (FaultOp op : {FaultOp::Write, FaultOp::Sync}) {
        long count = op == FaultOp::Write ? writes : syncs;
        long step = std::max(1L, count / 16);
        for (long n = 1; n <= count; n += step) {
            SCOPED_TRACE(std::string("killed at ") + faultOpName(op) + " " + std::to_string(n));
            copyStart(store);
            std::fflush(nullptr);
            pid_t pid = ::fork();
            if (pid == 0) {
                FaultVfs vfs;
                vfs.arm(op, n, FaultVfs::Action::Kill);
                runPlay(o);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ++kills;
            StoreFile now = readStoreFile(store);
            ASSERT_EQ(now.integrity, "ok");
            for (const auto& [k, v] : before.values) ASSERT_TRUE(now.values.count(k)) << k << " disappeared";
            int c = intOf(now, "TotalCoins"), p = intOf(now, "PassedLevels");
            bool old = c == c0 && p == p0, done = c == c1 && p == p1;
            EXPECT_TRUE(old || done) << "coins " << c << " with \"PassedLevels\" " << p;
            oldState += old;
            newState += done;
        }
    }
    std::fclose(sink);
    std::printf(
        "[ crash    ] %d kills inside commits (%ld writes, %ld syncs in the mission): %d left the "
        "coins and unlock before the mission, %d after it, 0 one without the other\n",
        kills, writes, syncs, oldState, newState);
}

}  // namespace
}  // namespace salvo::testing
