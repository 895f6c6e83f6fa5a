// A player's death during the kill shot ends on the complete screen once: one reward, one unlock.
#include <algorithm>

#include "game/progress/pref_keys.hpp"
#include "game/services/service_hub.hpp"
#include "kits/shooter/player_controller.hpp"
#include "mission_fixture.hpp"
#include "services/local_analytics.hpp"

namespace salvo {
namespace {

using MissionResultOnce = testing::MissionTest;

TEST_F(MissionResultOnce, DeathDuringTheKillShotDoesNotCompleteTheMissionTwice) {
    // The last enemy shot can land at any moment of the kill shot, the camera flight or the fade.
    for (double delay : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}) {
        startMission(7, 7);
        GameManager& g = gm();
        engine().runSeconds(1.0);
        for (double t = 0; t < 120 && !g.completed; t += 0.25) {
            killOneEnemy();
            engine().runSeconds(0.25);
        }
        ASSERT_TRUE(g.completed) << delay;
        int coinsBefore = engine().prefs().getInt(pref_keys::TotalCoins);
        engine().runSeconds(delay);
        if (!g.levelComplete->activeSelf())
            g.playerObj->getComponent<PlayerController>()->ApplyDamage(1000.0f);
        for (int i = 0; i < 2000 && !g.levelComplete->activeSelf(); ++i) engine().step();
        ASSERT_TRUE(g.levelComplete->activeSelf()) << delay;
        int reward = g.toalHeadShots * 100 + g.tempEnemies * 50;
        engine().runSeconds(4.0);
        EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), coinsBefore + reward) << delay;
        EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 8) << delay;
        auto e = analyticsEvents();
        EXPECT_EQ(std::count(e.begin(), e.end(), "LevelPassed7"), 1) << delay;
        EXPECT_FALSE(g.levelFailed->activeSelf()) << delay;
        if (LocalAnalytics* a = engine().subsystem<ServiceHub>().localAnalytics()) a->clearEvents();
    }
}

}  // namespace
}  // namespace salvo
