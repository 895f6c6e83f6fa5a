// The ads component on the stand-in ads service: the reward handshake, reloads, unit identifiers.
#include "game/progress/pref_keys.hpp"
#include "services_fixture.hpp"

namespace salvo {
namespace {

using testing::ServicesTest;

// Runs the ads component against a local service and checks what each callback leads to: a
// payment, a mission call, a reload or nothing. The parameter switches double delivery on, so each
// rewarded test runs with callbacks arriving once and twice. A test sets the config first, calls
// start to build the scene, requests an ad, waits until it has loaded, then shows it. Closing is
// acted on in the component's next step, which makes a repeated callback within one frame harmless
// to the count.
class RewardedVideo : public ServicesTest, public ::testing::WithParamInterface<bool> {};

// Earning the reward and closing the video must both happen before the coins are paid. The balance
// is checked ahead of each step up to the close, so a payment made on earning alone would be
// caught.
TEST_P(RewardedVideo, WatchedInTheMenuPaysOneThousandCoinsOnceOnTheFrameAfterItCloses) {
    config.adsDoubleCallbacks = GetParam();
    config.adsShowSeconds = 2.0;
    start("MainMenu");
    engine().prefs().setInt(pref_keys::TotalCoins, 1000);
    ads->RequestRewardedAd();
    runUntil([&] { return ads->IsRewardedVideoLoaded(); });
    ads->ShowRewadedAd();
    // Showing uses up the loaded video, so the unit reads as unloaded until the reload completes.
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    auto closes = [&] { return localAds().stats("rewarded-real").closes; };
    // The bound of 1000 steps keeps a close that never arrives from hanging the test; the
    // assertion after the loop then fails.
    for (int i = 0; i < 1000 && closes() == 0; ++i) {
        EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 1000);
        engine().step();
    }
    ASSERT_EQ(closes(), GetParam() ? 2 : 1);
    // The close arrived before this frame's steps; the frame's step paid.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 2000);
    EXPECT_EQ(menu->panels, 1);
    EXPECT_TRUE(menu->shown);
    EXPECT_EQ(menu->updates, 1);
    EXPECT_EQ(menu->coinsSeen, 2000) << "the label reads the new balance";
    // Leaves time for a wrong second payment to appear and for the reload to finish.
    engine().runSeconds(3.0);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 2000);
    EXPECT_EQ(menu->updates, 1);
    // One load from the request and one from the reload, even when the close was delivered twice.
    EXPECT_EQ(localAds().stats("rewarded-real").loads, 2) << "one reload after the close";
    EXPECT_TRUE(ads->IsRewardedVideoLoaded());
}

// The same handshake outside the menu goes to the mission controller, and the coin balance stays
// at 1000.
TEST_P(RewardedVideo, WatchedInAMissionCallsTheMissionControllerOnce) {
    config.adsDoubleCallbacks = GetParam();
    start("Dust");
    engine().prefs().setInt(pref_keys::TotalCoins, 1000);
    ads->RequestRewardedAd();
    runUntil([&] { return ads->IsRewardedVideoLoaded(); });
    ads->ShowRewadedAd();
    engine().runSeconds(config.adsShowSeconds + 1.0);
    EXPECT_EQ(mission->completed, 1);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 1000) << "coins are the menu's reward only";
}

// A close without an earned reward pays nothing in either scene, yet still has to fetch the next
// video.
TEST_P(RewardedVideo, ClosedEarlyOnlyReloads) {
    config.adsDoubleCallbacks = GetParam();
    config.rewardedEnd = RewardedEnd::Closed;
    for (const char* scene : {"Dust", "MainMenu"}) {
        SCOPED_TRACE(scene);
        start(scene);
        engine().prefs().setInt(pref_keys::TotalCoins, 1000);
        ads->RequestRewardedAd();
        runUntil([&] { return ads->IsRewardedVideoLoaded(); });
        ads->ShowRewadedAd();
        engine().runSeconds(config.adsShowSeconds + 1.0);
        // One or two closes, depending on the parameter.
        EXPECT_GE(localAds().stats("rewarded-real").closes, 1);
        EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 1000);
        // Just one of the two receivers belongs to the scene of this pass, so each check is
        // guarded by its pointer.
        if (mission) {
            EXPECT_EQ(mission->completed, 0);
        }
        if (menu) {
            EXPECT_EQ(menu->updates, 0);
        }
        EXPECT_TRUE(ads->IsRewardedVideoLoaded()) << "the next video loaded";
        mission = nullptr;
        menu = nullptr;
        // The component survives scene loads, so it has to be destroyed here; otherwise the next
        // start would have its new copy removed as a duplicate. The step lets the removal finish.
        engine().destroy(ads->object());
        engine().step();
    }
}

INSTANTIATE_TEST_SUITE_P(, RewardedVideo, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DeliveredTwice" : "DeliveredOnce"; });

// Showing a video must forget a reward noted before it. If the early callback still counted, the
// close of this unwatched video would pay 1000 coins.
TEST_F(ServicesTest, EarnedCallbackLeftFromAnEarlierShowingDoesNotPayAnEarlyClose) {
    config.rewardedEnd = RewardedEnd::Closed;
    start("MainMenu");
    ads->RequestRewardedAd();
    runUntil([&] { return ads->IsRewardedVideoLoaded(); });
    ads->HandleUserEarnedReward();  // a late duplicate of the previous video's reward
    ads->ShowRewadedAd();
    engine().runSeconds(config.adsShowSeconds + 1.0);
    EXPECT_EQ(menu->updates, 0);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 0);
}

// The callbacks are called by hand to control the frames: the first pair pays 1000, and the second
// pair, one step later, finds the showing already settled.
TEST_F(ServicesTest, ALateDuplicateOfTheWholeHandshakePaysNothingMore) {
    start("MainMenu");
    ads->RequestRewardedAd();
    runUntil([&] { return ads->IsRewardedVideoLoaded(); });
    ads->ShowRewadedAd();
    for (int pair = 0; pair < 2; ++pair) {  // earned, closed; then the same again a frame later
        ads->HandleUserEarnedReward();
        ads->HandleRewardedAdClosed();
        engine().step();
    }
    EXPECT_EQ(menu->updates, 1);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), 1000);
}

// A close only raises a flag and the next step does the reload, so two closes in one frame merge
// into one. Loads go from 1 to 2 here and to 3 after the second round.
TEST_F(ServicesTest, TwoClosesOfTheNonVideoInterstitialInOneFrameReloadOnce) {
    config.adsDoubleCallbacks = true;
    start("MainMenu");
    EXPECT_EQ(localAds().stats("interstitial-real").loads, 1) << "the first loads on the first frame";
    runUntil([&] { return ads->isNonVideo_InterstitialLoaded(); });
    ads->ShowNonVideo_Interstitial();
    runUntil([&] { return localAds().stats("interstitial-real").closes > 0; });
    EXPECT_EQ(localAds().stats("interstitial-real").closes, 2);
    engine().runFrames(5);
    EXPECT_EQ(localAds().stats("interstitial-real").loads, 2);
    // The step that reloads also clears the flag; left set, it would ask for another load on each
    // following frame.
    EXPECT_FALSE(ads->isCloseNonVideoInterstitial);

    ads->AdClosedNonVideo_Interstitial();  // the same, straight from the callbacks
    ads->AdClosedNonVideo_Interstitial();
    engine().step();
    EXPECT_EQ(localAds().stats("interstitial-real").loads, 3);
}

TEST_F(ServicesTest, VideoInterstitialReloadsAfterItCloses) {
    start("MainMenu");
    ads->RequestInterstitial_Video();
    runUntil([&] { return ads->isVideo_InterstitialLoaded(); });
    ads->ShowVideo_Interstitial();
    // The wait covers the showing, the delay before the reloaded ad arrives, and half a second to
    // spare.
    engine().runSeconds(config.adsShowSeconds + config.adsLatency + 0.5);
    EXPECT_EQ(localAds().stats("video-real").loads, 2);
    EXPECT_TRUE(ads->isVideo_InterstitialLoaded());
}

// The component does not check for a loaded ad itself. The shows come right after the start,
// before anything has arrived, and the service counts each as ignored.
TEST_F(ServicesTest, ShowWhileNothingIsLoadedIsPassedToTheServiceAsIs) {
    start("MainMenu");
    ads->ShowRewadedAd();
    ads->ShowNonVideo_Interstitial();
    engine().runSeconds(config.adsShowSeconds + 1.0);
    EXPECT_EQ(localAds().stats("rewarded-real").ignoredShows, 1);
    EXPECT_EQ(localAds().stats("interstitial-real").ignoredShows, 1);
    EXPECT_EQ(menu->updates, 0);
}

// With a fill rate of 0 the requests go out but bring back no ad, so both units stay unloaded
// after two seconds.
TEST_F(ServicesTest, NoFillLeavesAdsUnloaded) {
    config.adsFill = 0.0;
    start("MainMenu");
    ads->RequestRewardedAd();
    engine().runSeconds(2.0);
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    EXPECT_FALSE(ads->isNonVideo_InterstitialLoaded());
    EXPECT_EQ(localAds().stats("rewarded-real").fills, 0);
}

TEST_F(ServicesTest, BannerShowsTheCanvasOnceLoadedAndHideDeactivatesIt) {
    ObjectRef canvas;
    start("MainMenu", [&](AdsManager& a) {
        SceneObject& c = a.engine().createObject("BannerCanvas");
        // Starts hidden, so that the later change to active can come just from the banner.
        c.setActive(false);
        canvas = &c;
        a._Canvas = &c;
    });
    ads->RequestBanner();
    // Asking to show before the load has finished must not bring up an empty canvas; it turns
    // active once the banner arrives.
    ads->ShowBanner();
    EXPECT_FALSE(canvas->activeSelf());
    runUntil([&] { return canvas->activeSelf(); });
    EXPECT_EQ(ads->_bannerView->position(), AdPosition::Top);
    ads->HideBanner();
    EXPECT_FALSE(canvas->activeSelf());
}

// In test mode both interstitials share one unit, while real mode gives the video its own.
TEST_F(ServicesTest, UnitIdentifiersComeFromTheSettingsAndTestUnitsWinWithIsTestAds) {
    struct Case {
        bool test;
        const char *banner, *nonVideo, *video, *rewarded;
    };
    for (Case c : {Case{true, "banner-test", "interstitial-test", "interstitial-test", "rewarded-test"},
                   Case{false, "banner-real", "interstitial-real", "video-real", "rewarded-real"}}) {
        SCOPED_TRACE(c.test);
        start("MainMenu", [&](AdsManager& a) { a.adsSettings = testing::realUnits(c.test); });
        EXPECT_EQ(ads->_bannerView->unitId(), c.banner);
        EXPECT_EQ(ads->_nonVideoInterstitial->unitId(), c.nonVideo);
        EXPECT_EQ(ads->_videoInterstitial->unitId(), c.video);
        EXPECT_EQ(ads->_rewardedAd->unitId(), c.rewarded);
        // Clears away the kept component so the next pass builds one with its own settings.
        engine().destroy(ads->object());
        engine().step();
    }
}

TEST_F(ServicesTest, SettingsAssetIsLoadedFromContentWhenNoneIsSet) {
    start("MainMenu", [](AdsManager& a) { a.adsSettings = nullptr; });
    // An assertion and not an expectation, because the lines below read through the pointer.
    ASSERT_TRUE(ads->adsSettings);
    EXPECT_TRUE(ads->adsSettings->isTestAds);
    EXPECT_EQ(ads->_rewardedAd->unitId(), ads->adsSettings->testRewardedAdID);
    EXPECT_FALSE(ads->adsSettings->testRewardedAdID.empty());
    EXPECT_FALSE(ads->adsSettings->rewardedAdID.empty());
}

TEST_F(ServicesTest, InstanceIsKeptAcrossSceneLoadsAndASecondCopyGoes) {
    start("MainMenu");
    // The added scene brings its own ads component, which has to give way to the one carried over.
    engine().scenes().add(2, "Dust",
                          [](Engine& e) { e.createObject("AdsManager").addComponent<AdsManager>(); });
    engine().loadScene(2);
    engine().step();
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(engine().findAll<AdsManager>().size(), 1u);
}

TEST_F(ServicesTest, CallbacksAfterTheComponentIsGoneReachNothing) {
    config.adsShowSeconds = 1.0;
    start("MainMenu");
    ads->RequestRewardedAd();
    runUntil([&] { return ads->IsRewardedVideoLoaded(); });
    ads->ShowRewadedAd();
    // Removed in the middle of the showing; the two seconds that follow run past the point where
    // the one-second video would have closed.
    engine().destroy(ads->object());
    engine().runSeconds(2.0);
    EXPECT_EQ(localAds().stats("rewarded-real").closes, 0) << "the destroyed unit delivers nothing";
    EXPECT_EQ(menu->updates, 0);
}

// With the controller destroyed there is nobody to receive the reward, and the component must log
// that instead of calling through a dead reference.
TEST_F(ServicesTest, RewardOutsideTheMenuWithoutAMissionControllerIsLogged) {
    start("Dust");
    engine().destroy(mission->object());
    engine().step();
    ads->ShowRewadedAd();
    ads->HandleUserEarnedReward();
    ads->HandleRewardedAdClosed();
    engine().step();
    EXPECT_TRUE(log_->contains("no mission controller"));
}

}  // namespace
}  // namespace salvo
