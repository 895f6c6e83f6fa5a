// The service thread, the stand-ins' flags, and the content files the services read.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "game/services/ads_settings.hpp"
#include "game/services/web_pages.hpp"
#include "services/local_remote_config.hpp"
#include "services/service_thread.hpp"
#include "services/standin_config.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"

namespace salvo {
namespace {

// The first task posted is due later than the second, so posting order and due order differ. Tasks
// 2 and 3 share a due time and must keep the order they were posted in, which gives 1, 2, 3.
TEST(ServiceThread, TasksRunInDueOrderOnTheirOwnThreadAndNeverWithinTheFrameThatPostedThem) {
    ServiceThread t;
    std::vector<int> order;  // written on the service thread, read after waitIdle
    // Starts true and is only ever and-ed, so it would also pass if the task never ran. The check
    // on order is what proves that it did.
    std::atomic<bool> elsewhere{true};
    auto mainId = std::this_thread::get_id();
    t.post(0.5, [&] { order.push_back(2); });
    t.post(0.0, [&] {
        order.push_back(1);
        elsewhere = elsewhere && std::this_thread::get_id() != mainId;
    });
    t.post(0.5, [&] { order.push_back(3); });
    ASSERT_TRUE(t.waitIdle());
    EXPECT_TRUE(order.empty()) << "nothing runs before the next advance";
    t.advance(0.1);
    // The vector has no lock, so this read relies on advance returning only once the due tasks
    // have finished.
    EXPECT_EQ(order, std::vector<int>{1});
    t.advance(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(elsewhere);
}

TEST(ServiceThread, ShutdownJoinsAndDropsWhatIsLeft) {
    // Held by shared pointer and captured by value, so the counter outlives the thread and can be
    // read after its destructor.
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        ServiceThread t;
        t.post(10.0, [ran] { ++*ran; });
        t.advance(1.0);
        t.shutdown();
        // Posting, advancing and shutting down again after shutdown must all be harmless. Time 20
        // is past the first task's due time of 10, so that task would run here if it were still
        // queued.
        t.post(0.0, [ran] { ++*ran; });
        t.advance(20.0);
        t.shutdown();
    }
    EXPECT_EQ(*ran, 0);
}

TEST(LocalRemoteConfig, CacheExpirationDecidesWhetherTheServerIsAskedAgain) {
    testing::TempDir dir;
    auto file = dir / "cache.json";
    // The temporary stream closes at the end of the statement, so the JSON is on disk before
    // anything reads it.
    std::ofstream(file) << R"({"n": 1, "flag": "yes", "s": "text"})";
    StandInConfig c;
    c.remoteConfigFile = file.string();
    ServiceThread t;
    LocalRemoteConfig rc(t, c);
    double now = 0;
    // Work waits for a later advance, so one fetch or activation gets three. The clock carries on
    // between calls: 1 to 3, then 4 to 6, and so on.
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) t.advance(now += 1.0);
    };
    EXPECT_EQ(rc.lastFetchStatus(), FetchStatus::Pending);
    // An expiration of 0 makes any cached copy stale, so the first two fetches read the file. The
    // third accepts a copy up to 3600 old, and the cached one is only a few seconds old.
    for (double expiration : {0.0, 0.0, 3600.0}) {
        rc.fetch(expiration, {});
        settle();
    }
    EXPECT_EQ(rc.serverReads(), 2) << "the third fetch was served from the cache";
    EXPECT_EQ(rc.lastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(rc.getDouble("n"), 0.0) << "not active before activation";
    rc.setDefaults({{"d", 4.5}}, {});
    rc.activate({});
    settle();
    EXPECT_EQ(rc.getDouble("n"), 1.0);
    EXPECT_TRUE(rc.getBoolean("flag"));
    EXPECT_EQ(rc.getString("s"), "text");
    EXPECT_EQ(rc.getDouble("d"), 4.5) << "defaults fill what the server lacks";
    EXPECT_EQ(rc.getString("absent"), "");
    // "yes" converts to a boolean but "text" does not, and that throws instead of giving false.
    EXPECT_THROW(rc.getBoolean("s"), RemoteConfigError);
}

TEST(LocalRemoteConfig, AnUnreadableServerFileIsReportedThroughTheConfiguredLog) {
    testing::TempDir dir;
    std::vector<std::string> lines;
    // The log function may be called on the service thread, so the lines are guarded. Both are
    // declared before the thread, so they are destroyed after it.
    std::mutex m;
    StandInConfig c;
    c.remoteConfigFile = (dir / "missing.json").string();
    c.log = [&](const std::string& line) {
        std::lock_guard lock(m);
        lines.push_back(line);
    };
    ServiceThread t(true, c.log);
    LocalRemoteConfig rc(t, c);
    rc.fetch(0.0, {});
    for (double now = 1; now <= 3; ++now) t.advance(now);
    EXPECT_EQ(rc.lastFetchStatus(), FetchStatus::Failure);
    std::lock_guard lock(m);
    // Fatal on purpose, because the next check indexes the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing.json' cannot be read"), std::string::npos) << lines[0];
}

class ContentFiles : public testing::EngineTest {};

TEST_F(ContentFiles, SettingsPathsThatLeaveTheRootAreRefused) {
    EXPECT_EQ(loadAdsSettings("../../etc/passwd"), nullptr);
    EXPECT_EQ(loadAdsSettings("/etc/passwd"), nullptr);
    EXPECT_EQ(log_->count("refused"), 2);
    // The default path still loads, so the two refusals above come from their paths.
    EXPECT_TRUE(loadAdsSettings());
}

TEST_F(ContentFiles, BadSettingsFilesAreNamedInTheLog) {
    testing::TempDir dir;
    auto root = dir / "content";
    std::filesystem::create_directories(root / "ScriptableObject");
    std::ofstream(root / "ScriptableObject" / "Broken.json") << "{ not json";
    std::ofstream(root / "ScriptableObject" / "Partial.json")
        << R"({"isTestAds": "yes", "bannerAdID": "b", "bannerAdSize": 3})";
    std::ofstream(root / "ScriptableObject" / "Twice.json") << R"({"appID": "a",
 "appID": "b"})";
    std::ofstream(root / "ScriptableObject" / "Pages.json")
        << R"({"privacyPolicy": 3, "gameStorePage": "g", "makerStorePage": "m", "otherGamePage": "o", "blog": "b"})";
    const char* old = std::getenv("SALVO_CONTENT");
    // Copied because setenv may invalidate the pointer getenv returned. From here on, old only
    // tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SALVO_CONTENT", root.c_str(), 1);
    EXPECT_EQ(loadAdsSettings("ScriptableObject/Missing"), nullptr);
    EXPECT_TRUE(log_->contains("'ScriptableObject/Missing' not loaded"));
    EXPECT_EQ(loadAdsSettings("ScriptableObject/Broken"), nullptr);
    EXPECT_TRUE(log_->contains("ScriptableObject/Broken: is not valid JSON at line 1, column "));
    auto partial = loadAdsSettings("ScriptableObject/Partial");
    ASSERT_TRUE(partial);
    // A field of the wrong type keeps its default and the rest of the file still loads, as
    // bannerAdID shows.
    EXPECT_FALSE(partial->isTestAds);
    EXPECT_EQ(partial->bannerAdID, "b");
    EXPECT_TRUE(log_->contains("isTestAds: must be true or false, not a string; it keeps its default"));
    EXPECT_TRUE(log_->contains("rewardedAdID: is missing; it keeps its default"));
    EXPECT_TRUE(log_->contains("ScriptableObject/Partial: bannerAdSize: is not a known field"));
    // A repeated key rejects the whole file, unlike a wrong type or an unknown field.
    EXPECT_EQ(loadAdsSettings("ScriptableObject/Twice"), nullptr);
    EXPECT_TRUE(log_->contains("ScriptableObject/Twice: appID: appears twice in the same object"));
    WebPages pages = loadWebPages("ScriptableObject/Pages");
    EXPECT_EQ(pages.privacyPolicy, "");
    EXPECT_EQ(pages.gameStorePage, "g");
    EXPECT_TRUE(
        log_->contains("Web pages ScriptableObject/Pages: privacyPolicy: must be a string, not a number; "
                       "that button opens nothing"));
    EXPECT_TRUE(log_->contains("Web pages ScriptableObject/Pages: blog: is not a known field"));
    // Tests the pointer, not the saved text, since that is empty both for an unset variable and
    // for one set to nothing.
    if (old)
        setenv("SALVO_CONTENT", saved.c_str(), 1);
    else
        unsetenv("SALVO_CONTENT");
}

}  // namespace
}  // namespace salvo
