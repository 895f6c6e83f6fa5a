// Soak: bot missions with seeded random input mixed in (frame times from 1/240 to 1/10 s, pause and
// resume, focus loss, the application paused). Every mission ends (the run's per-mission watchdog
// stops one that does not), and memory stays flat from one block of missions to the next.
//
// SALVO_SOAK_MISSIONS sets the number of missions (scripts/soak.sh N) and SALVO_SOAK_FIRST_BLOCK
// the first block's seeds, so that the missions can be shared over several processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "runner/runner.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {
namespace {

long residentKb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // the sanitizers keep freed memory aside for a while
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, BotMissionsWithRandomInputAllEndAndMemoryStaysFlat) {
    const char* env = std::getenv("SALVO_SOAK_MISSIONS");
    const int total = env && *env ? std::atoi(env) : 20;
    const char* first = std::getenv("SALVO_SOAK_FIRST_BLOCK");
    const int firstBlock = first && *first ? std::atoi(first) : 0;
    const int block = 5;
    TempDir dir;
    std::FILE* sink = std::tmpfile();
    std::vector<long> rss;
    int played = 0, completed = 0, failed = 0, skipped = 0, stopped = 0;
    for (int b = firstBlock; played < total; ++b) {
        runner::RunOptions o;
        o.storePath = (dir / "prefs.sqlite").string();
        o.seed = 100 + static_cast<uint64_t>(b);
        o.chaosSeed = 9000 + static_cast<uint64_t>(b);
        o.missions = std::min(block, total - played);
        o.missionTimeLimit = 900;  // the watchdog: game seconds a mission may take
        o.quiet = true;
        o.out = o.err = sink;
        runner::RunSummary s = runner::runPlay(o);
        // A stopped block is counted and the soak goes on, so one run gives every figure.
        if (!s.error.empty()) {
            ADD_FAILURE() << "block " << b << ": " << s.error;
            ++stopped;
        } else {
            EXPECT_EQ(static_cast<int>(s.missions.size()), o.missions) << "block " << b;
        }
        played += o.missions;
        completed += s.completed;
        failed += s.failed;
        skipped += s.skipped;
        rss.push_back(residentKb());
    }
    std::fclose(sink);
    std::string series;
    for (long kb : rss) series += std::to_string(kb / 1024) + " ";
    std::printf(
        "[ soak     ] %d missions (%d completed, %d failed, %d skipped), %d blocks stopped by the "
        "watchdog or an error; resident MB after each block of %d: %s\n",
        played, completed, failed, skipped, stopped, block, series.c_str());
    if (!kSanitized && rss.size() >= 3) {
        EXPECT_LT(rss.back() - rss[1], 64 * 1024) << "memory grows from block to block: " << series;
    }
}

}  // namespace
}  // namespace salvo::testing
