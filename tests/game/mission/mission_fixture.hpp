#pragma once
// Real mission scenes from the real content, driven by frames.
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "game/mission/game_manager.hpp"
#include "scenes/mission_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo::testing {

class MissionTest : public EngineTest {
  protected:
    void SetUp() override;
    // Writes the first-run values, sets "CurrentLevel" and "PassedLevels" (by default the mission
    // itself), loads the mission's scene.
    void startMission(int mission, int passed = -1);
    GameManager& gm() { return *GameManager::instance; }
    std::vector<std::string> analyticsEvents();
    // Kills every living spawned enemy now (a hand from outside the game).
    int killLivingEnemies();
    bool killOneEnemy();
    int livingEnemies();
    std::shared_ptr<const content::ContentSet> content_;
};

}  // namespace salvo::testing
