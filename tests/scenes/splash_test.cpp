// The real splash scene, driven by frames and presses: consent, the two-step bar, the banner and
// the menu load.
#include <functional>

#include "engine/system/application.hpp"
#include "engine/ui/widgets.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/service_hub.hpp"
#include "game/services/splash_manager.hpp"
#include "scenes/start_scenes.hpp"
#include "services/local_ads.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/gun_catalogue.hpp"

namespace salvo {
namespace {

constexpr double kTolerance = 0.05;  // three frames at 60 frames a second

// Tests call launch first, which loads the splash and notes the start; since and until then
// measure engine time from that moment. Time passes only as frames are stepped, so a minute of
// play need not take a minute.
class SplashTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        engine().subsystem<ServiceHub>();
        addStartScenes(engine(), testing::gunCatalogue());
        // The menu itself is not under test: an empty scene in its place shows when it loads.
        engine().scenes().add(kMenuScene, std::string(kMenuSceneName), [](Engine&) {});
    }
    // The start is read after the load, so the measured times count from a scene that is already
    // there.
    void launch() {
        engine().loadScene(0);
        start_ = engine().time().time();
    }
    double since() { return engine().time().time() - start_; }
    // Steps until `done` holds; returns the time since launch then (or -1 after `limit` seconds).
    double until(const std::function<bool()>& done, double limit = 20.0) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // limit counts from launch, not from this call: called at 15 s with the default 20, it
        // waits about 5 s more.
        while (!done()) {
            if (since() > limit) return -1;
            engine().step();
        }
        return since();
    }
    // The result is dereferenced unchecked, so this and the helpers built on it need the splash
    // scene to be loaded.
    SplashManager& splash() { return *engine().findFirst<SplashManager>(); }
    RectTransform& panel() { return *splash().privacyPanel; }
    Slider& bar() { return *splash().loadingSlider; }
    bool barShown() { return bar().object().activeInHierarchy(); }
    bool pressAccept() { return panel().object().findChild("AcceptButton")->getComponent<Button>()->press(); }
    int bannerLoads() {
        // The settings are read once per test program. They also decide which banner id is
        // counted, the test one or the real one.
        static const auto s = loadAdsSettings();
        return engine()
            .subsystem<ServiceHub>()
            .localAds()
            ->stats(s->isTestAds ? s->testBannerAdID : s->bannerAdID)
            .loads;
    }
    bool menuShown() { return engine().activeSceneIndex() == 1; }

    double start_ = 0;
};

TEST_F(SplashTest, FirstLaunchAsksForConsentThenFillsTheBarInTwoStepsAndLoadsTheMenu) {
    launch();
    EXPECT_EQ(engine().activeSceneName(), kSplashSceneName);
    // 0.45 s stops three frames short of the 0.5 s wait, so rounding in the frame times cannot
    // start the slide early.
    engine().runSeconds(0.45);
    EXPECT_EQ(panel().anchoredPosition.x, SplashManager::kPanelOffScreen.x)
        << "nothing moves in the first 0.5 s";
    double in = until([&] { return panel().anchoredPosition.x == 0.0f; });
    EXPECT_NEAR(in, 0.5 + 0.3, kTolerance) << "the panel slides in after 0.5 s, in 0.3 s";
    EXPECT_FALSE(barShown());

    engine().runSeconds(1.0);  // the player reads; nothing happens meanwhile
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PrivacyPolicy, 0), 0);
    // Taken before the press, so the later checks compare with this count and need not assume that
    // it is zero.
    int banners = bannerLoads();
    ASSERT_TRUE(pressAccept());
    double accepted = since();
    // Consent is stored by the press itself, before the panel has begun to slide out.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PrivacyPolicy, 0), 1);
    double out = until([&] { return panel().anchoredPosition.x == SplashManager::kPanelOffScreen.x; });
    EXPECT_NEAR(out - accepted, 0.3, kTolerance);
    // The moment the bar appears is only the base for the next measurement; it is not checked
    // itself.
    double shown = until([&] { return barShown(); });
    // The small margin allows for float rounding as the bar's value builds up.
    double half = until([&] { return bar().value() >= 0.5f - 1e-4f; });
    EXPECT_NEAR(half - shown, 2.5, kTolerance);
    EXPECT_EQ(bannerLoads(), banners) << "no banner before the bar is full";
    double full = until([&] { return bar().value() >= 1.0f - 1e-4f; });
    EXPECT_NEAR(full - half, 3.5, kTolerance);
    double menu = until([&] { return menuShown(); });
    // until gives -1 when time runs out, and -1 would satisfy the next check, so a positive time
    // is required first.
    EXPECT_GT(menu, 0);
    EXPECT_LT(menu - full, 0.1) << "the menu load starts when the bar is full";
    EXPECT_EQ(bannerLoads(), banners + 1) << "the banner is requested once, just before the menu load";
}

TEST_F(SplashTest, LaterLaunchesGoStraightToTheBarAndLoadTheMenuAboutSixAndAHalfSecondsIn) {
    // Set before the launch, so the scene already finds the consent given when it starts.
    engine().prefs().setInt(pref_keys::PrivacyPolicy, 1);
    launch();
    int banners = bannerLoads();
    double shown = until([&] { return barShown(); });
    EXPECT_NEAR(shown, 0.5, kTolerance);
    double menu = until([&] {
        // Tested first, because panel() needs the splash scene and must not be reached once the
        // menu has taken its place. Until then the panel's position is checked on every frame.
        if (menuShown()) return true;
        EXPECT_EQ(panel().anchoredPosition.x, SplashManager::kPanelOffScreen.x) << "no consent panel";
        return false;
    });
    // 0.5 s before the bar shows, then 2.5 s to the half and 3.5 s to the end make 6.5 s.
    EXPECT_NEAR(menu, 6.5, 0.1);
    EXPECT_EQ(bannerLoads(), banners + 1);
}

TEST_F(SplashTest, WithoutAcceptanceTheMenuNeverLoads) {
    launch();
    // Far longer than the 6.5 s an accepted launch needs, so a menu load that did not wait for
    // consent would show.
    engine().runSeconds(60.0);
    EXPECT_EQ(engine().activeSceneIndex(), 0);
    EXPECT_EQ(panel().anchoredPosition.x, 0.0f) << "the panel waits on the screen";
    EXPECT_FALSE(barShown());
    EXPECT_EQ(bar().value(), 0.0f);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PrivacyPolicy, 0), 0);
    // The policy link opens the page and changes nothing else.
    ASSERT_TRUE(panel().object().findChild("PolicyButton")->getComponent<Button>()->press());
    ASSERT_EQ(engine().subsystem<Application>().openedURLs().size(), 1u);
    EXPECT_EQ(engine().subsystem<Application>().openedURLs()[0], splash().privacyPolicyURL);
    // Needed beside the comparison above, which would also hold if both addresses were empty.
    EXPECT_FALSE(splash().privacyPolicyURL.empty()) << "the address comes from the settings";
    // Had the link counted as consent, the bar would fill and the menu load within these ten
    // seconds.
    engine().runSeconds(10.0);
    EXPECT_EQ(engine().activeSceneIndex(), 0);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PrivacyPolicy, 0), 0);
}

TEST_F(SplashTest, AcceptingTwiceLoadsTheMenuOnceWithOneBannerRequest) {
    launch();
    until([&] { return panel().anchoredPosition.x == 0.0f; });
    int banners = bannerLoads();
    ASSERT_TRUE(pressAccept());
    // One frame puts the second press inside the 0.3 s slide, which takes about 18 frames.
    engine().step();
    ASSERT_TRUE(pressAccept()) << "the button is still there while the panel slides out";
    double menu = until([&] { return menuShown(); });
    EXPECT_GT(menu, 0);
    EXPECT_EQ(bannerLoads(), banners + 1);
    // Time enough for a second sequence started by the second press to run out and show itself as
    // another banner.
    engine().runSeconds(10.0);
    EXPECT_EQ(bannerLoads(), banners + 1);
}

}  // namespace
}  // namespace salvo
