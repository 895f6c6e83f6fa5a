/*
 * Builds the scene the service tests run in and counts what reaches the game side of it. A test
 * fills config before the first hub() call, since that call passes it to the service hub; start()
 * then loads the scene, picks the menu or mission receiver by scene name and runs one frame. The
 * receivers register themselves when enabled, so rewards reach them through the link interfaces,
 * and the tests read their counters. runUntil() steps the engine until a condition holds, and
 * writeFile() supplies server and log files from a temporary directory.
 */
#pragma once
// A scene with an AdsManager on the local stand-ins, and stand-ins for the components a reward
// reaches (the mission controller and the menu), which are not part of this area.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/reward_seams.hpp"
#include "game/services/service_hub.hpp"
#include "services/local_ads.hpp"
#include "services/local_analytics.hpp"
#include "services/local_remote_config.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::testing {

struct MissionStandIn : Component, RewardedVideoReceiver {
    int completed = 0;
    void onEnable() override { registerLink(*this, *this); }
    void RewardedVideoCompleted() override { ++completed; }
};

// Both bases declare registerLink, so the calls in onEnable must name the base; an unqualified
// call would be ambiguous.
struct MenuStandIn : Component, CoinsAddPanelShower, CoinsUpdater {
    int panels = 0;
    bool shown = false;
    int updates = 0;
    // Starts at -1 so that "never updated" cannot be confused with a balance of zero.
    int coinsSeen = -1;
    void onEnable() override {
        CoinsAddPanelShower::registerLink(*this, *this);
        CoinsUpdater::registerLink(*this, *this);
    }
    void ShowCoinsAddPanel(bool show) override {
        ++panels;
        shown = show;
    }
    void UpdateCoins() override {
        ++updates;
        // Read inside the call, so it records whether the coins were already stored when the menu
        // was told to update.
        coinsSeen = engine().prefs().getInt(pref_keys::TotalCoins);
    }
};

inline std::shared_ptr<Ads_Settings> realUnits(bool test) {
    auto s = std::make_shared<Ads_Settings>();
    s->isTestAds = test;
    s->bannerAdID = "banner-real";
    s->nonVideoInterstitialAdID = "interstitial-real";
    s->videoInterstitialAdID = "video-real";
    s->rewardedAdID = "rewarded-real";
    s->testBannerAdID = "banner-test";
    s->testInterstitialAdID = "interstitial-test";
    s->testRewardedAdID = "rewarded-test";
    return s;
}

class ServicesTest : public EngineTest {
  protected:
    StandInConfig config;
    // These point to components owned by the scene. start() sets either menu or mission and leaves
    // the other as it was, null at first.
    AdsManager* ads = nullptr;
    MenuStandIn* menu = nullptr;
    MissionStandIn* mission = nullptr;

    ServiceHub& hub() { return engine().subsystem<ServiceHub>(config); }
    LocalAdsService& localAds() { return *hub().localAds(); }
    LocalAnalytics& localAnalytics() { return *hub().localAnalytics(); }
    LocalRemoteConfig& localRemote() { return *hub().localRemoteConfig(); }

    // Loads a scene named `name` holding the AdsManager (authored by `author`) and, in "MainMenu",
    // the menu stand-in, elsewhere the mission stand-in; then runs the first frame.
    void start(const std::string& name, std::function<void(AdsManager&)> author = {}) {
        // Creates the hub with config before the scene load adds the AdsManager.
        hub();
        loadScene(
            [&](Engine& e) {
                auto* a = e.createObject("AdsManager").addComponent<AdsManager>();
                a->adsSettings = realUnits(false);
                if (author) author(*a);
                if (name == "MainMenu")
                    menu = e.createObject("menu").addComponent<MenuStandIn>();
                else
                    mission = e.createObject("mission").addComponent<MissionStandIn>();
            },
            name);
        ads = AdsManager::Instance();
        engine().step();
    }
    void runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The condition is tested before each step and once more below, so it should have no side
        // effects. A failed ASSERT leaves this helper, not the calling test.
        for (int i = 0; i < maxFrames && !done(); ++i) engine().step();
        ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
    }
    std::filesystem::path writeFile(const std::string& name, const std::string& text) {
        auto p = files / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is used; an existing file is overwritten.
        std::ofstream(p) << text;
        return p;
    }
    TempDir files;
};

}  // namespace salvo::testing
