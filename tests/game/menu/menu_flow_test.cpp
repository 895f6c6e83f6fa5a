// The menu's screen chain, its overlays and pop-ups, driven by frames and presses.
#include "engine/system/application.hpp"
#include "game/services/device_check.hpp"
#include "menu_fixture.hpp"

namespace salvo::testing {
namespace {

using MenuFlow = MenuTest;

// Shows are counted as a difference from the number before the first play, and the helper includes
// shows that the ad service ignored, so a surplus request would be noticed too. Loading the menu
// again within the same run must not bring the ad back.
TEST_F(MenuFlow, OnlyTheFirstPlayOfARunShowsAnInterstitialAndBackOnMainDoesNothing) {
    openMenu();
    EXPECT_EQ(ui().screenName, ScreenName::Main);
    EXPECT_FALSE(press("BackButton")) << "there is no back button on Main";
    // With no button to press, the operation is called directly to check its own guard.
    menu().OnPressBackButton();
    EXPECT_FALSE(ui().transitionRunning()) << "and its operation does nothing there";
    EXPECT_TRUE(find("PlayButton").getComponent<Button>()->isInteractable());

    int shows = interstitialShows();
    ASSERT_TRUE(go("PlayButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Gun);
    EXPECT_EQ(interstitialShows(), shows + 1);
    EXPECT_TRUE(AdsManager::Instance()->SplashAd);
    ASSERT_TRUE(go("BackButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Main);
    ASSERT_TRUE(go("PlayButton"));
    EXPECT_EQ(interstitialShows(), shows + 1) << "a later play shows none";
    // Back in the menu later (as after a mission): still none.
    openMenu();
    ASSERT_TRUE(go("PlayButton"));
    EXPECT_EQ(interstitialShows(), shows + 1);
}

TEST_F(MenuFlow, WalkingDownTheChainAndBackUpEndsOnMainWithItsBackground) {
    openMenu();
    // An odd value set before the screen opens: the left panel can only end at 37 if it reads the
    // bar's position and not a constant.
    find("GunBottomBar").getComponent<RectTransform>()->anchoredPosition.x = 37.0f;
    ASSERT_TRUE(go("PlayButton"));
    EXPECT_EQ(at("GunLeftPanel"), (Vec2{37.0f, 0.0f})) << "the left panel comes to the bottom bar's x";
    EXPECT_NEAR(alpha("GunBackground"), 0.25f, 1e-4f);
    EXPECT_NEAR(alpha("MainBackground"), 0.0f, 1e-4f);
    EXPECT_TRUE(find("GunModels").activeSelf());
    ASSERT_TRUE(go("GunNextButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Mode);
    // The bar rests at 50 while Mode is shown. It leaves to -150 going forwards and to -90 going
    // back, so the walk leaves Mode once in each direction to cover both.
    EXPECT_EQ(at("ModeBottomBar").y, 50.0f);
    EXPECT_EQ(at("Mode1Button"), (Vec2{-600, 0}));
    EXPECT_EQ(at("Mode3Button"), (Vec2{600, 0}));
    ASSERT_TRUE(go("ModeNextButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Level);
    EXPECT_EQ(at("ModeBottomBar").y, -150.0f) << "left forwards";
    EXPECT_EQ(at("LevelScroller"), (Vec2{0, 0}));
    ASSERT_TRUE(go("BackButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Mode);
    // 2400 is the scroller's place while its screen is away, and 0 its place when shown.
    EXPECT_EQ(at("LevelScroller"), (Vec2{2400, 0}));
    EXPECT_EQ(at("ModeBottomBar").y, 50.0f);
    ASSERT_TRUE(go("BackButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Gun);
    EXPECT_EQ(at("ModeBottomBar").y, -90.0f) << "left backwards";
    ASSERT_TRUE(go("BackButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Main);
    // From here on, what the walk moved or faded must be back at its Main state, or the next walk
    // would start from a wrong layout. The left panel returns to -300 even though it was shown at
    // 37.
    EXPECT_FLOAT_EQ(alpha("MainBackground"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("GunBackground"), 0.0f);
    EXPECT_EQ(at("GunLeftPanel"), (Vec2{-300, 0}));
    EXPECT_EQ(at("TopBar").y, 0.0f);
    EXPECT_EQ(at("WatchVideoButton").x, 119.0f);
    EXPECT_EQ(at("Logo"), MenuUIAninmation::kLogoIn);
    EXPECT_TRUE(find("QuitButton").activeSelf());
    EXPECT_FALSE(find("BackButton").activeSelf());
}

TEST_F(MenuFlow, APressDuringATransitionStartsNoSecondOne) {
    openMenu();
    ASSERT_TRUE(press("PlayButton"));
    // A tenth of a second is well inside the transition, so the buttons are still locked.
    engine().runSeconds(0.1);
    EXPECT_FALSE(press("SettingsButton")) << "locked buttons take no press";
    // Buttons outside the lock, and operations called while a routine still waits, do nothing.
    menu().OnPressSettingsButton();
    // Direct calls pass by the button lock, so only the operations' own check for a running
    // transition can stop them. The panel still being away and the settings flag still down show
    // that neither call left anything behind.
    menu().OnClickNextButton();
    ASSERT_TRUE(settle());
    EXPECT_EQ(ui().screenName, ScreenName::Gun);
    EXPECT_EQ(at("SettingsPanel"), MenuUIAninmation::kPanelAway);
    EXPECT_FALSE(ui().settings);
    // The same guard while leaving Gun. Back from Gun leads to Main, so ending on Mode shows that
    // the forward move was neither turned round nor followed by a second one.
    ASSERT_TRUE(press("GunNextButton"));
    engine().runSeconds(0.5);
    menu().OnPressBackButton();  // the screen name still says Gun while it leaves
    ASSERT_TRUE(settle());
    EXPECT_EQ(ui().screenName, ScreenName::Mode);
}

TEST_F(MenuFlow, TouchClosesTheStatsPanelAndTheCoinsPopupAtOnceTheOthersStayTwoSeconds) {
    openMenu();
    ASSERT_TRUE(go("PlayButton"));
    // Everything is opened together, so a single touch shows which of the four it closes.
    find("GunStatsPanel").setActive(true);
    ui().ShowNotEnoughCoins(true);
    ui().ShowCoinsAddPanel(true);
    ui().ShowVideoNotAvailable(true);
    engine().runSeconds(0.5);
    touch();
    EXPECT_FALSE(find("GunStatsPanel").activeSelf());
    EXPECT_FALSE(find("NotEnoughCoins").activeSelf());
    EXPECT_TRUE(find("CoinsAdded").activeSelf());
    EXPECT_TRUE(find("NoVideoAvailable").activeSelf());
    engine().runSeconds(1.0);
    // About 1.5 s have passed since the first showing. The next half second ends just over 2 s
    // after it but only 0.5 s after this one, so the notice being gone shows that a repeat does
    // not extend the time.
    ui().ShowVideoNotAvailable(true);  // shown again within 2 s of the first
    engine().runSeconds(0.5);
    EXPECT_FALSE(find("CoinsAdded").activeSelf());
    EXPECT_FALSE(find("NoVideoAvailable").activeSelf()) << "hidden 2 s after the first showing";
    EXPECT_EQ(find("CoinsAdded").transform().localScale(), Vec3::one()) << "the pulse ends at scale 1";
}

TEST_F(MenuFlow, SettingsConfirmedOnceThenQuitOpensTheQuitPanel) {
    openMenu();
    ASSERT_TRUE(go("SettingsButton"));
    EXPECT_EQ(at("SettingsPanel"), MenuUIAninmation::kPanelShown);
    EXPECT_EQ(at("QuitPanel"), MenuUIAninmation::kPanelAway);
    // Down although the panel is open, so this flag cannot be used to ask whether the settings are
    // showing.
    EXPECT_FALSE(ui().settings);
    EXPECT_EQ(ui().screenName, ScreenName::Main);
    ASSERT_TRUE(go("OKButton"));
    EXPECT_EQ(at("SettingsPanel"), MenuUIAninmation::kPanelAway);
    // Quit follows a closed settings panel on purpose: both panels use the same away and shown
    // positions, and the checks make sure that only the quit panel comes in.
    ASSERT_TRUE(go("QuitButton"));
    EXPECT_EQ(at("QuitPanel"), MenuUIAninmation::kPanelShown);
    EXPECT_EQ(at("SettingsPanel"), MenuUIAninmation::kPanelAway);
    ASSERT_TRUE(go("NoButton"));
    EXPECT_EQ(at("QuitPanel"), MenuUIAninmation::kPanelAway);
    ASSERT_TRUE(go("QuitButton"));
    EXPECT_FALSE(engine().quitRequested());
    // A plain press without waiting for a transition, since the quit request is expected at once.
    ASSERT_TRUE(press("YesButton"));
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MenuFlow, ARewardedVideoInTheMenuAddsAThousandCoinsOnce) {
    openMenu();
    AdsManager* ads = AdsManager::Instance();
    // A video takes some frames to load. The limit is 600 frames, about 10 s, and the assertion
    // after the loop tells a ready video from a wait that ran out.
    for (int i = 0; i < 600 && !ads->IsRewardedVideoLoaded(); ++i) engine().step();
    ASSERT_TRUE(ads->IsRewardedVideoLoaded());
    int coins = engine().prefs().getInt(pref_keys::TotalCoins);
    EXPECT_EQ(find("Coins").getComponent<Text>()->text, std::to_string(coins));
    ASSERT_TRUE(press("WatchVideoButton"));
    // Ends at the first change of the balance, so the checks right below see the first payment
    // alone. The 10 s further down leave room for a second one to turn up.
    for (int i = 0; i < 1200 && engine().prefs().getInt(pref_keys::TotalCoins) == coins; ++i) engine().step();
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), coins + AdsManager::kRewardCoins);
    EXPECT_EQ(find("Coins").getComponent<Text>()->text, std::to_string(coins + AdsManager::kRewardCoins));
    EXPECT_TRUE(find("CoinsAdded").activeSelf());
    engine().runSeconds(10.0);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), coins + AdsManager::kRewardCoins)
        << "paid once";
}

TEST_F(MenuFlow, NoVideoReadyShowsTheNoticeForTwoSeconds) {
    // Set before the menu loads, so that no video becomes ready and the button has to take the
    // notice path.
    engine().subsystem<ServiceHub>().localAds()->config().adsFill = 0.0;
    openMenu();
    ASSERT_TRUE(press("WatchVideoButton"));
    engine().step();
    EXPECT_TRUE(find("NoVideoAvailable").activeSelf());
    touch();
    EXPECT_TRUE(find("NoVideoAvailable").activeSelf()) << "not dismissed by touch";
    // Three frames have already run since the press, so this ends just past the notice's 2 s.
    engine().runSeconds(2.0);
    EXPECT_FALSE(find("NoVideoAvailable").activeSelf());
}

}  // namespace
}  // namespace salvo::testing

namespace salvo::testing {
namespace {

// The expected addresses come from the menu's own settings, so changing a page there needs no
// change here. Mode3Button stands among them because it opens a web page and not a mode.
TEST_F(MenuFlow, WebButtonsOpenTheAddressesOfTheSettings) {
    openMenu();
    const WebPages& pages = menu().webPages;
    struct Case {
        const char* button;
        std::string address;
    } cases[] = {{"RateButton", pages.gameStorePage},
                 {"MoreGamesButton", pages.makerStorePage},
                 {"PrivacyLinkButton", pages.privacyPolicy},
                 {"Mode3Button", pages.otherGamePage}};
    Application& app = engine().subsystem<Application>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this, an empty setting opened as an empty address would still compare equal.
        EXPECT_FALSE(c.address.empty());
        // The list of opened addresses keeps growing from case to case, so the size is taken
        // before each press to show that exactly one was added.
        size_t before = app.openedURLs().size();
        ASSERT_TRUE(press(c.button));
        ASSERT_EQ(app.openedURLs().size(), before + 1);
        EXPECT_EQ(app.openedURLs().back(), c.address);
    }
}

TEST_F(MenuFlow, ALowEndDeviceNeverShowsTheMenuParticles) {
    for (bool low : {false, true}) {
        SCOPED_TRACE(low);
        // Set before the menu loads so that its start-up sees the value. On a low-end device the
        // particles must stay hidden at the start and also on the way back to Main, where other
        // devices get them again.
        engine().subsystem<DeviceCheckResult>().lowDevice = low;
        openMenu();
        EXPECT_EQ(find("MenuParticles").activeSelf(), !low);
        ASSERT_TRUE(go("PlayButton"));
        EXPECT_FALSE(find("MenuParticles").activeSelf());
        ASSERT_TRUE(go("BackButton"));
        EXPECT_EQ(find("MenuParticles").activeSelf(), !low) << "Main comes back in";
    }
}

}  // namespace
}  // namespace salvo::testing
