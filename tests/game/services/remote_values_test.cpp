// Analytics gating and the remote configuration values, on the stand-ins.
#include "game/services/analytics_events.hpp"
#include "services_fixture.hpp"

namespace salvo {
namespace {

using testing::ServicesTest;

// Each entry holds a name, the value authored in the scene and a default. The float's numbers
// differ so a test can tell the sources apart: 9.0 means nothing touched the entry, 1.5 means the
// default was applied, and 2.5 can only come from a test's server file.
void authorEntries(AdsManager& a) {
    a._FloatValues = {{"speed", 9.0f, 1.5f}};
    a._StringValues = {{"title", "scene", "Default"}};
    a._BoleanValues = {{"showAds", false, true}};
}

// Events sent before the check answers are dropped, not queued for later. The status reads 7 until
// then and 0 afterwards.
TEST_F(ServicesTest, NoEventIsLoggedBeforeTheDependencyCheckCompletes) {
    config.analyticsLatency = 0.5;
    start("MainMenu");
    ads->LogEvent(analytics_events::MainMenu);
    EXPECT_EQ(ads->_dependencyStatus, 7);
    // Half of the 0.5 s latency, so the second event still comes before the answer; the next wait
    // brings the total to 0.75 s, past it.
    engine().runSeconds(0.25);
    ads->LogEvent("GunSelection");
    EXPECT_TRUE(localAnalytics().events().empty());
    engine().runSeconds(0.5);
    EXPECT_EQ(ads->_dependencyStatus, 0);
    EXPECT_TRUE(localAnalytics().collectionEnabled());
    ads->LogEvent(analytics_events::LevelStarted(10));
    // The whole list is compared, so a late delivery of the two earlier events would fail here.
    EXPECT_EQ(localAnalytics().events(), std::vector<std::string>{"LevelStarted10"});
}

TEST_F(ServicesTest, AnUnavailableServiceLogsNothingAndLeavesTheSceneValues) {
    config.analyticsStatus = 3;
    // The server file does hold a new speed, so an unchanged value below can't be put down to
    // there being nothing to fetch.
    config.remoteConfigFile = writeFile("server.json", R"({"speed": 2.5})").string();
    start("MainMenu", authorEntries);
    engine().runSeconds(3.0);
    EXPECT_EQ(ads->_dependencyStatus, 3);
    ads->LogEvent("MainMenu");
    EXPECT_TRUE(localAnalytics().events().empty());
    // 9.0 is the scene's own value. Even the default, 1.5, is not applied when the check ends with
    // a status other than 0, and the server is not asked.
    EXPECT_EQ(ads->_FloatValues[0].value, 9.0f);
    EXPECT_EQ(localRemote().serverReads(), 0);
}

TEST_F(ServicesTest, FetchedValuesAreAppliedAfterActivation) {
    // "other" has no entry in the manager; a name without an entry must not disturb the ones that
    // have one.
    config.remoteConfigFile =
        writeFile("server.json", R"({"speed": 2.5, "title": "Salvo", "showAds": false, "other": 1})")
            .string();
    start("MainMenu", authorEntries);
    engine().runSeconds(3.0);
    EXPECT_EQ(localRemote().lastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(ads->_FloatValues[0].value, 2.5f);
    EXPECT_EQ(ads->_StringValues[0].value, "Salvo");
    EXPECT_FALSE(ads->_BoleanValues[0].value);
    // The answer follows the fetched boolean. The entry's default is true, so a false here shows
    // that the default did not win.
    EXPECT_FALSE(ads->CanShowAd());
    EXPECT_EQ(localRemote().serverReads(), 1) << "fetched once per run";
}

// Other code may read an entry several times in one frame, so a fetched value must not land
// between two of those reads.
TEST_F(ServicesTest, ValuesChangeOnlyBetweenFramesOnTheMainLoop) {
    config.remoteConfigFile = writeFile("server.json", R"({"speed": 2.5})").string();
    start("MainMenu", authorEntries);
    // Whatever the service thread does, a frame sees one value from its start to its end.
    struct Watch : Component {
        AdsManager* ads = nullptr;
        float atStart = 0;
        int changedMidFrame = 0;
        void frameStep() override { atStart = ads->_FloatValues[0].value; }
        // The comparison adds 1 for a frame whose end differs from its start. A change between one
        // frame's late step and the next frame's first step is not counted, because that is where
        // changes are allowed.
        void lateFrameStep() override { changedMidFrame += ads->_FloatValues[0].value != atStart; }
    };
    auto* w = engine().createObject("watch").addComponent<Watch>();
    w->ads = ads;
    engine().runSeconds(3.0);
    EXPECT_EQ(w->changedMidFrame, 0);
    // Without this check a count of 0 would prove nothing: the value has to have changed during
    // the run.
    EXPECT_EQ(ads->_FloatValues[0].value, 2.5f);
}

TEST_F(ServicesTest, FailedFetchesLeaveTheDefaultsAndLogWhyWhenTheFileIsBad) {
    struct Case {
        const char* name;
        std::string server;  // file text; empty: failure injected
        const char* logged;  // expected log fragment, or ""
    };
    // The cases share one engine, so each pass clears the log and builds its own manager. In the
    // "not JSON" text the comma is character 14, so the parser runs out of input at column 15,
    // which is what the log must name.
    for (const Case& c :
         {Case{"injected", "", ""},
          Case{"not JSON", R"({"speed": 2.5,)", "is malformed: is not valid JSON at line 1, column 15"},
          Case{"not an object", "[1, 2]", "is malformed: must be an object, not a list"},
          Case{"nested value", R"({"speed": {"x": 1}})",
               "is malformed: speed: must be a number, string or boolean, not an object"},
          Case{"a name twice", "{\"speed\": 1,\n\"speed\": 2}", "is malformed: speed: appears twice"}}) {
        SCOPED_TRACE(c.name);
        // Otherwise a message left by an earlier case could satisfy this one's log check.
        log_->clear();
        // An empty server text switches the injected failure on; the other cases switch it off
        // again, so that they fail through their file's content.
        localRemote().setFailFetches(c.server.empty());
        localRemote().setServerFile(c.server.empty() ? "" : writeFile("server.json", c.server).string());
        start("MainMenu", authorEntries);
        engine().runSeconds(3.0);
        EXPECT_EQ(localRemote().lastFetchStatus(), FetchStatus::Failure);
        EXPECT_FALSE(localRemote().lastFetchFailureReason().empty());
        EXPECT_EQ(ads->_FloatValues[0].value, 1.5f) << "read once, after the failed fetch: the defaults";
        EXPECT_EQ(ads->_StringValues[0].value, "Default");
        EXPECT_TRUE(ads->_BoleanValues[0].value);
        // The injected failure has no log text to look for, so its fragment is empty and the check
        // is skipped.
        if (*c.logged) {
            EXPECT_TRUE(log_->contains(c.logged));
        }
        // The next pass starts a new manager with freshly authored entries, so the old one is
        // removed and a frame is run first.
        engine().destroy(ads->object());
        engine().step();
    }
}

TEST_F(ServicesTest, AValueThatDoesNotConvertStopsTheReadWithTheErrorLine) {
    config.remoteConfigFile = writeFile("server.json", R"({"speed": "fast", "title": "Salvo"})").string();
    start("MainMenu", authorEntries);
    engine().runSeconds(3.0);
    EXPECT_TRUE(log_->contains("Error    the value 'fast' of 'speed' is not a number"));
    // Neither the authored "scene" nor the fetched "Salvo" is expected: the default is in place by
    // the time the read stops, and the server's title is not reached.
    EXPECT_EQ(ads->_StringValues[0].value, "Default") << "reading stopped at the float entry";
}

// Started without authored entries, so there is no boolean to ask. The answer is then no ad plus a
// log line, not a failure.
TEST_F(ServicesTest, CanShowAdWithoutABooleanEntryAnswersFalse) {
    start("MainMenu");
    EXPECT_FALSE(ads->CanShowAd());
    EXPECT_TRUE(log_->contains("no boolean remote entry"));
    std::vector<FloatValues> none;
    // A missing list and an empty one count the same. The cast gives the bare null a list type,
    // which it lacks by itself.
    EXPECT_TRUE(AdsManager::_isArrayNullOrEmpty(static_cast<const std::vector<FloatValues>*>(nullptr)));
    EXPECT_TRUE(AdsManager::_isArrayNullOrEmpty(&none));
    std::vector<BoleanValues> one{{"b", true, false}};
    EXPECT_FALSE(AdsManager::_isArrayNullOrEmpty(&one));
}

TEST(AnalyticsEvents, NamesCarryTheMissionNumberWithoutLeadingZeros) {
    EXPECT_EQ(analytics_events::LevelStarted(10), "LevelStarted10");
    EXPECT_EQ(analytics_events::LevelFailed(3), "LevelFailed3");
    EXPECT_EQ(analytics_events::LevelPassed(45), "LevelPassed45");
    // The parts are joined without a separator: "AK47" and 1 end in "AK471".
    EXPECT_EQ(analytics_events::SelectedGun("AK47", 1), "SelectedGunAK471");
}

TEST_F(ServicesTest, AnalyticsFileGetsOneJsonLinePerEvent) {
    // The file exists with one line before the service opens it, which is what tells appending
    // from overwriting.
    auto file = writeFile("events.jsonl", "{\"event\":\"earlier\",\"time\":0}\n");
    config.analyticsFile = file.string();
    start("MainMenu");
    engine().runSeconds(1.0);
    ads->LogEvent("MainMenu");
    ads->LogEvent("GunSelection");
    // The file is read while the service is still running, so an event has to reach the file
    // without waiting for shutdown. One earlier line and two events make three.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u) << "appended, never overwritten";
    EXPECT_EQ(lines[0], "{\"event\":\"earlier\",\"time\":0}");
    EXPECT_NE(lines[1].find("\"event\":\"MainMenu\""), std::string::npos);
    EXPECT_NE(lines[2].find("\"event\":\"GunSelection\""), std::string::npos);
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

// Another analytics service in place of the stand-in: the game code is the same.
struct RecordingAnalytics : AnalyticsService {
    // Not owned. The list belongs to the test, which can still read it after handing the service
    // to the hub.
    std::vector<std::string>* events;
    explicit RecordingAnalytics(std::vector<std::string>* e) : events(e) {}
    // Answers 0 at once on the calling thread, so there is no latency to wait out.
    void checkAndFixDependencies(std::function<void(int)> done) override { done(0); }
    void setCollectionEnabled(bool) override {}
    // Stores a copy, since a string view is only good for as long as the caller's text.
    void logEvent(std::string_view name) override { events->emplace_back(name); }
};

TEST_F(ServicesTest, AnInstalledServiceReplacesTheStandIn) {
    std::vector<std::string> events;
    hub().install(std::make_unique<RecordingAnalytics>(&events));
    EXPECT_EQ(hub().localAnalytics(), nullptr);
    start("MainMenu");
    engine().step();
    ads->LogEvent(analytics_events::LevelFailed(3));
    EXPECT_EQ(events, std::vector<std::string>{"LevelFailed3"});
}

}  // namespace
}  // namespace salvo
