#include <benchmark/benchmark.h>

#include <atomic>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/service_hub.hpp"

using namespace salvo;

namespace {

// One callback handed to the service thread and delivered before the frame goes on.
void serviceRoundTrip(benchmark::State& state) {
    ServiceThread thread;
    std::atomic<int> delivered{0};
    double now = 0;
    for (auto _ : state) {
        thread.post(0.0, [&] { ++delivered; });
        thread.advance(now += 0.016);
    }
    state.SetItemsProcessed(delivered.load());
}
BENCHMARK(serviceRoundTrip);

// A menu frame with the ads component cycling a rewarded video and an interstitial continuously
// (no latency, 0.1 s shows), every frame waiting for the callbacks due.
void menuFrameWithAdsCycling(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    StandInConfig config;
    config.adsLatency = 0.0;
    config.adsShowSeconds = 0.1;
    config.analyticsLatency = 0.0;
    config.remoteLatency = 0.0;
    engine.subsystem<ServiceHub>(config);
    engine.scenes().add(1, "MainMenu", [](Engine& e) {
        auto* a = e.createObject("AdsManager").addComponent<AdsManager>();
        auto s = std::make_shared<Ads_Settings>();
        s->rewardedAdID = "r";
        s->nonVideoInterstitialAdID = "i";
        s->videoInterstitialAdID = "v";
        s->bannerAdID = "b";
        a->adsSettings = s;
    });
    engine.loadScene(1);
    engine.step();
    AdsManager* ads = AdsManager::Instance();
    ads->RequestRewardedAd();
    for (auto _ : state) {
        if (ads->IsRewardedVideoLoaded()) ads->ShowRewadedAd();
        if (ads->isNonVideo_InterstitialLoaded()) ads->ShowNonVideo_Interstitial();
        ads->LogEvent("MainMenu");
        engine.step();
    }
    state.counters["coins"] = engine.prefs().getInt(pref_keys::TotalCoins);
}
BENCHMARK(menuFrameWithAdsCycling);

}  // namespace
