// The command line as parsed: every flag of `salvo play` reaches the run it asks for.
#include "command_line.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/sqlite_prefs.hpp"

namespace salvo::cli {
namespace {

// Puts the program name and the verb in front, so the tests list only the flags. A value returned
// by parse() means there is no run to look at: the helper records a failure and returns null,
// which callers must check with ASSERT_NE before reading through the pointer. Their CommandLine
// stays in scope while they do.
const runner::RunOptions* parsePlay(CommandLine& line, std::vector<const char*> words) {
    words.insert(words.begin(), {"salvo", "play"});
    auto done = line.parse(static_cast<int>(words.size()), words.data());
    EXPECT_FALSE(done.has_value()) << "the line was refused";
    return done ? nullptr : line.playOptions();
}

// Mixes the two ways of giving a value, "--flag value" and "--flag=value", with switches that take
// none, so one line exercises all three forms side by side.
TEST(CommandLine, EveryPlayFlagReachesTheRun) {
    CommandLine line;
    const runner::RunOptions* o = parsePlay(line, {"--store=/x/prefs.sqlite",
                                                   "--seed",
                                                   "18446744073709551615",
                                                   "--missions",
                                                   "7",
                                                   "--level=4",
                                                   "--skill",
                                                   "high",
                                                   "--events",
                                                   "ev.jsonl",
                                                   "--frame-time",
                                                   "0.02",
                                                   "--realtime",
                                                   "--quiet",
                                                   "--shader-level",
                                                   "40",
                                                   "--device-model",
                                                   "HUAWEI MRD-LX1F",
                                                   "--memory-mb=1999",
                                                   "--ads-latency",
                                                   "1.5",
                                                   "--ads-fill=0.5",
                                                   "--ads-show-seconds",
                                                   "3",
                                                   "--rewarded-end=closed",
                                                   "--ads-double-callbacks",
                                                   "--analytics-status",
                                                   "-2",
                                                   "--analytics-file=an.jsonl",
                                                   "--remote-config",
                                                   "server.json",
                                                   "--remote-fail"});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->storePath, "/x/prefs.sqlite");
    // This is 2^64 - 1, the largest 64-bit seed. A parse through a signed integer or a double
    // could not keep it exactly.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->missions, 7);
    EXPECT_FALSE(o->campaign);
    EXPECT_EQ(o->level, 4);
    // The skill is given as a word and arrives as a number: "high" must become 0.9.
    EXPECT_FLOAT_EQ(o->skill.level, 0.9f);
    EXPECT_EQ(o->eventsPath, "ev.jsonl");
    EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
    EXPECT_TRUE(o->realtime);
    EXPECT_TRUE(o->quiet);
    EXPECT_EQ(o->device.graphicsShaderLevel, 40);
    EXPECT_EQ(o->device.deviceModel, "HUAWEI MRD-LX1F");
    EXPECT_EQ(o->device.systemMemorySize, 1999);
    // The service values asked for here differ from the StandInConfig defaults (latency 1.5
    // against 0.5, fill 0.5 against 1, show time 3 against 5), so a flag that was accepted but
    // dropped would fail the check.
    EXPECT_DOUBLE_EQ(o->services.adsLatency, 1.5);
    EXPECT_DOUBLE_EQ(o->services.adsFill, 0.5);
    EXPECT_DOUBLE_EQ(o->services.adsShowSeconds, 3.0);
    EXPECT_EQ(o->services.rewardedEnd, RewardedEnd::Closed);
    EXPECT_TRUE(o->services.adsDoubleCallbacks);
    // The value stood as a separate word with a leading dash, so it must be read as a number and
    // not as another flag.
    EXPECT_EQ(o->services.analyticsStatus, -2);
    EXPECT_EQ(o->services.analyticsFile, "an.jsonl");
    EXPECT_EQ(o->services.remoteConfigFile, "server.json");
    EXPECT_TRUE(o->services.remoteFail);
}

// Only --campaign is given, so the other options checked must hold what a run has without flags.
// Most are compared with a fresh RunOptions or a named default rather than a copied literal, so
// changing such a default does not break the test.
TEST(CommandLine, AnEmptyPlayLineIsTheDefaultRun) {
    CommandLine line;
    const runner::RunOptions* o = parsePlay(line, {"--campaign"});
    ASSERT_NE(o, nullptr);
    runner::RunOptions defaults;
    EXPECT_TRUE(o->campaign);
    EXPECT_EQ(o->seed, defaults.seed);
    // No level at all, which differs from any number: the option is empty unless --level is given.
    EXPECT_FALSE(o->level.has_value());
    EXPECT_FLOAT_EQ(o->skill.level, runner::kDefaultSkillLevel);
    EXPECT_EQ(o->storePath, defaultStorePath());
    EXPECT_EQ(o->eventsPath, "");
    EXPECT_EQ(o->services.rewardedEnd, RewardedEnd::Watched);
    EXPECT_EQ(o->device.deviceModel, defaults.device.deviceModel);
}

// The line itself is accepted, so the null pointer below comes from the verb and not from a
// refusal.
TEST(CommandLine, AnotherVerbHasNoPlayOptions) {
    CommandLine line;
    const char* words[] = {"salvo", "prefs", "dump"};
    EXPECT_FALSE(line.parse(3, words).has_value());
    EXPECT_EQ(line.playOptions(), nullptr);
}

}  // namespace
}  // namespace salvo::cli
