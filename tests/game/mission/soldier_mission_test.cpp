// A whole mission with scripted soldiers, played by the bot through the touch controls: the soldiers
// patrol, a combat zone wakes one, and its shots reach the player.
#include <gtest/gtest.h>

#include <map>

#include "engine/navigation/navigation_agent.hpp"
#include "game/enemies/combat_trigger.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "mission_fixture.hpp"
#include "runner/play_bot.hpp"

namespace salvo::testing {
namespace {

class SoldierMission : public MissionTest {};

struct Watched {
    Vec3 start;
    float patrolled = 0;  // farthest from the start before combat
    bool wokenByZone = false;
    int playerHits = 0;
};

TEST_F(SoldierMission, TheBotPlaysAMissionWhoseSoldiersPatrolWakeInTheirZoneAndShootThePlayer) {
    // "Dust", the scene's 11th mission: four posts; the bot's hunt takes it into the depot's zone.
    const int mission = 31;
    runner::PlayBot bot(engine(), runner::Skill::at(runner::kDefaultSkillLevel), 19);
    bot.attach();
    startMission(mission, mission);
    engine().step();
    bot.sceneLoaded();
    std::vector<EnemyArtificialIntelligence*> soldiers = engine().findAll<EnemyArtificialIntelligence>();
    ASSERT_EQ(soldiers.size(), 4u);
    std::map<EnemyArtificialIntelligence*, Watched> seen;
    for (auto* s : soldiers) seen[s].start = s->transform().position();

    double end = engine().time().time() + 600;
    bool over = false;
    while (!over && engine().time().time() < end) {
        bot.think();
        engine().step();
        for (auto* s : soldiers) {
            Watched& w = seen[s];
            if (!s->CombatModeActive)
                w.patrolled = std::max(w.patrolled, distance(s->transform().position(), w.start));
            if (s->CurrentCombatTrigger) w.wokenByZone = true;
            w.playerHits = s->getComponent<EnemyShooter>()->playerHits();
        }
        over = gm().completed || gm().failed;
    }
    EXPECT_TRUE(over);
    float patrolled = 0;
    bool woken = false;
    int hits = 0;
    for (auto& [s, w] : seen) {
        patrolled = std::max(patrolled, w.patrolled);
        woken = woken || w.wokenByZone;
        hits += w.playerHits;
    }
    EXPECT_GT(patrolled, 3.0f);
    EXPECT_TRUE(woken);
    EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace salvo::testing
