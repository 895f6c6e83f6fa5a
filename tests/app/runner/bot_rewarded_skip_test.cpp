// The bot's choice on the failed screen: after failing a mission several times it asks for the
// rewarded video, as a player may; with a video loaded the mission counts as passed and the next
// one loads, without one it sees the notice and plays the mission again.
#include <gtest/gtest.h>

#include <memory>

#include "content/content.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "runner/play_bot.hpp"
#include "scenes/mission_scene.hpp"
#include "services/local_ads.hpp"
#include "game/services/service_hub.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo::runner {
namespace {

class BotRewardedSkip : public testing::EngineTest {
  protected:
    void SetUp() override {
        auto loaded = content::loadContentSet();
        ASSERT_TRUE(loaded.ok()) << loaded.error().text();
        engine().subsystem<ServiceHub>();
        addMissionScenes(engine(), std::make_shared<const content::ContentSet>(std::move(loaded.value())));
        engine().scenes().add(0, "Boot", [](Engine& e) {
            e.createObject("PrefsManager").addComponent<PrefsManager>();
            AdsManager::Instance();
        });
        engine().loadScene(0);
        engine().runSeconds(0.5);
    }
    // The menu asks for the rewarded video when it starts; the ads manager keeps it across scenes.
    void loadRewardedVideoAsTheMenuDoes() {
        AdsManager::Instance()->RequestRewardedAd();
        for (int i = 0; i < 600 && !AdsManager::Instance()->IsRewardedVideoLoaded(); ++i) engine().step();
        ASSERT_TRUE(AdsManager::Instance()->IsRewardedVideoLoaded());
    }

    struct Presses {
        int restarts = 0, skips = 0;
        bool noticeSeen = false;
    };
    // A hopeless bot plays mission 30 until `done` holds (or a long while has passed).
    Presses play(const std::function<bool(const Presses&)>& done) {
        engine().prefs().setInt(pref_keys::PassedLevels, 30);
        engine().prefs().setInt(pref_keys::CurrentLevel, 30);
        PlayBot bot(engine(), Skill::at(0.0f), 7);
        bot.attach();
        auto token = engine().sceneLoaded.add([&bot](int, const std::string&) { bot.sceneLoaded(); });
        engine().loadScene(missionSceneIndex(30));
        Presses p;
        for (int frame = 0; frame < 60 * 600 && !done(p); ++frame) {
            engine().step();
            if (GameManager* gm = GameManager::instance.get())
                if (SceneObject* n = gm->noVideoAvailable.get(); n && n->activeSelf()) p.noticeSeen = true;
            ResultPress r = bot.think();
            p.restarts += r == ResultPress::Restart;
            p.skips += r == ResultPress::Skip;
        }
        engine().sceneLoaded.remove(token);
        return p;
    }
};

TEST_F(BotRewardedSkip, WithAVideoLoadedTheThirdFailureIsSkippedAndTheNextMissionLoads) {
    loadRewardedVideoAsTheMenuDoes();
    Presses p = play([this](const Presses&) {
        return engine().prefs().getInt(pref_keys::CurrentLevel) == 31 && GameManager::instance &&
               engine().activeSceneIndex() == missionSceneIndex(31);
    });
    EXPECT_EQ(p.restarts, 2) << "two failures played again";
    EXPECT_EQ(p.skips, 1) << "the third one skipped";
    EXPECT_FALSE(p.noticeSeen);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 31) << "the skipped mission counts as passed";
    EXPECT_EQ(engine().activeSceneIndex(), missionSceneIndex(31));
}

TEST_F(BotRewardedSkip, WithoutAVideoTheBotSeesTheNoticeAndPlaysTheMissionAgain) {
    Presses p = play([](const Presses& q) { return q.restarts == 3; });
    EXPECT_EQ(p.skips, 1);
    EXPECT_TRUE(p.noticeSeen);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 30);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 30);
}

}  // namespace
}  // namespace salvo::runner
