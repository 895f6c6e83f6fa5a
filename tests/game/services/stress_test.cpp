// Service callbacks from other threads while the main loop runs: the stand-in's own thread
// delivering without the frame waiting for it, and a second thread calling the callbacks directly.
// Run under the sanitizer builds; the checks are the invariants a player would notice.
#include <atomic>
#include <chrono>
#include <thread>

#include "game/progress/pref_keys.hpp"
#include "services_fixture.hpp"

namespace salvo {
namespace {

using testing::ServicesTest;

TEST_F(ServicesTest, CallbacksFromOtherThreadsWhileTheMainLoopRuns) {
    config.waitForDelivery = false;
    config.adsLatency = 0.0;
    config.adsShowSeconds = 0.02;
    config.adsDoubleCallbacks = true;
    config.analyticsLatency = 0.0;
    config.remoteLatency = 0.0;
    config.remoteConfigFile =
        writeFile("server.json", R"({"speed": 2.5, "title": "Salvo", "on": true})").string();
    start("MainMenu", [](AdsManager& a) {
        a._FloatValues = {{"speed", 0, 1}};
        a._StringValues = {{"title", "", "x"}};
        a._BoleanValues = {{"on", false, false}};
    });
    engine().prefs().setInt(pref_keys::TotalCoins, 1000);
    ads->RequestRewardedAd();
    ads->RequestInterstitial_Video();

    std::atomic<bool> stop{false};
    std::atomic<int> direct{0};
    std::thread other([&] {
        while (!stop) {
            ads->HandleUserEarnedReward();
            ads->HandleRewardedAdClosed();
            ads->AdClosedNonVideo_Interstitial();
            ads->AdClosedVideo_Interstitial();
            ads->HandleOnAdLoaded();
            ++direct;
            std::this_thread::yield();
        }
    });
    for (int frame = 0; frame < 3000; ++frame) {
        if (ads->IsRewardedVideoLoaded()) ads->ShowRewadedAd();
        if (ads->isNonVideo_InterstitialLoaded()) ads->ShowNonVideo_Interstitial();
        if (ads->isVideo_InterstitialLoaded()) ads->ShowVideo_Interstitial();
        ads->LogEvent("Stress");
        engine().step();
        // Frames of a few hundred microseconds leave the service thread room to deliver mid-frame.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    stop = true;
    other.join();
    hub().thread().setWaitForDelivery(true);
    ASSERT_TRUE(hub().thread().waitIdle());
    engine().runFrames(5);

    int coins = engine().prefs().getInt(pref_keys::TotalCoins);
    EXPECT_GT(direct.load(), 0);
    EXPECT_GT(menu->updates, 0);
    EXPECT_EQ(coins, 1000 + AdsManager::kRewardCoins * menu->updates)
        << "every grant paid once, nothing else";
    EXPECT_EQ(menu->panels, menu->updates);
    EXPECT_GT(localAds().stats("rewarded-real").shows, 0);
    EXPECT_EQ(ads->_FloatValues[0].value, 2.5f);
    EXPECT_EQ(ads->_StringValues[0].value, "Salvo");
    EXPECT_TRUE(ads->_BoleanValues[0].value);
    EXPECT_FALSE(localAnalytics().events().empty());
}

TEST_F(ServicesTest, EngineShutdownWithCallbacksInFlightIsClean) {
    config.waitForDelivery = false;
    config.adsLatency = 0.0;
    config.adsShowSeconds = 0.0;
    config.adsDoubleCallbacks = true;
    start("MainMenu");
    ads->RequestRewardedAd();
    for (int frame = 0; frame < 200; ++frame) {
        if (ads->IsRewardedVideoLoaded()) ads->ShowRewadedAd();
        ads->RequestInterstitial_NonVideo();
        engine().step();
    }
    engine_.reset();  // objects go first, then the hub joins its thread
    EXPECT_FALSE(Engine::hasCurrent());
    Engine fresh;
    EXPECT_FALSE(AdsManager::instance) << "nothing of the ended run is left behind";
}

}  // namespace
}  // namespace salvo
