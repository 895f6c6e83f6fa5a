// Mission start on the real scenes: record choice, intro, first spawns, counter, event, settings.
#include <algorithm>

#include "engine/navigation/navigation_world.hpp"
#include "game/mission/cut_scene_bullets.hpp"
#include "game/player/auto_aim_assist.hpp"
#include "game/player/auto_fire.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/ai/ai_motor.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

using MissionStart = testing::MissionTest;

TEST_F(MissionStart, MissionAboveThreeBeginsAtOnceAndSpawnsAfterTheFirstFramePlusHalfASecond) {
    startMission(5);
    ASSERT_EQ(engine().activeSceneName(), "Snow");
    GameManager& g = gm();
    EXPECT_FALSE(g.inCutScene);
    EXPECT_FALSE(g.cutScene->activeSelf());
    int total = g.levelComponent.totalEnemiesInLevel;
    int atStart = g.levelComponent.enemyInStart;
    // Read before the test steps a frame, so the counter and the level label must already be
    // filled in when the scene has loaded.
    EXPECT_EQ(g.enemyCountText->text, "0 / " + std::to_string(total));
    EXPECT_EQ(g.testLevelText->text, "Level # 5");
    auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelStarted5"), 1);
    engine().step();  // the first frame: routines pass its end
    EXPECT_EQ(engine().findAll<AIMotor>().size(), 0u);
    // The two runs bracket the half second: 0.45 s after the first frame nothing may stand in the
    // scene, and by 0.55 s the whole starting group must be there.
    engine().runSeconds(0.45);
    EXPECT_EQ(engine().findAll<AIMotor>().size(), 0u);
    engine().runSeconds(0.1);
    EXPECT_EQ(static_cast<int>(engine().findAll<AIMotor>().size()), atStart);
    // The manager's own list has to agree with the soldiers found in the scene.
    EXPECT_EQ(static_cast<int>(g.aiSpawnedList.size()), atStart);
    // Stored settings of the first run: automatic fire and aim assist on, fire buttons hidden.
    EXPECT_TRUE(AutoFire::instance->isautoFire);
    EXPECT_TRUE(AutoAimAssist::Instance->updateAim);
    for (auto& b : g.fireButton) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(g.shootImage->sprite, g.checkSprite);
}

TEST_F(MissionStart, StoredSettingsOffShowTheFireButtons) {
    // Both values go in before the scene loads, and the test relies on startMission keeping what
    // is already stored. Automatic fire is off while aim assist stays on, which shows that neither
    // setting drags the other along.
    engine().prefs().setInt(pref_keys::AutoShoot, 0);
    engine().prefs().setInt(pref_keys::AutoAim, 1);
    startMission(6);
    engine().step();
    EXPECT_FALSE(AutoFire::instance->isautoFire);
    for (auto& b : gm().fireButton) EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(gm().shootImage->sprite, gm().UncheckSprite);
    EXPECT_TRUE(AutoAimAssist::Instance->updateAim);
}

TEST_F(MissionStart, IntroMissionsWaitForTheCutScene) {
    struct Case {
        int mission;
        float scale;
    };
    // Both missions go through the same intro checks but at different time scales, so the reset to
    // 1 after the intro is a real change only for mission 2, from 0.7.
    for (auto [mission, scale] : {Case{1, 1.0f}, Case{2, 0.7f}}) {
        startMission(mission);
        engine().step();
        EXPECT_TRUE(gm().inCutScene) << mission;
        EXPECT_FLOAT_EQ(engine().time().timeScale, scale) << mission;
        engine().runSeconds(3.0);
        EXPECT_EQ(engine().findAll<AIMotor>().size(), 0u) << "nothing spawns during the intro";
        EXPECT_EQ(gm().enemyCountText->text, "0 / 0") << "the counter waits too";
        engine().runSeconds(4.0);
        EXPECT_FALSE(gm().cutScene->activeSelf());
        EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
        // The intro is over by now. This second leaves room for the half-second wait before the
        // first spawns.
        engine().runSeconds(1.0);
        EXPECT_EQ(static_cast<int>(engine().findAll<AIMotor>().size()), gm().levelComponent.enemyInStart);
    }
}

TEST_F(MissionStart, TheIntroVolleyKeepsFacingTheHelicopter) {
    startMission(1);
    SceneObject* heli = gm().cutScene->findChild("Helicopter");
    SceneObject* volley = gm().cutScene->findChild("CutSceneBullets");
    ASSERT_TRUE(heli && volley);
    auto* bullets = volley->getComponent<CutSceneBullets>();
    ASSERT_TRUE(bullets);
    EXPECT_EQ(bullets->copter.get(), heli);
    // The cosine of the angle between the volley's forward axis and the line to the helicopter: 1
    // is dead on, 0.9999 is about 0.8 degrees off and 0.95 about 18 degrees.
    auto facing = [&] {
        return dot(volley->transform().forward(),
                   (heli->transform().position() - volley->transform().position()).normalized());
    };
    EXPECT_GT(facing(), 0.9999f) << "aimed at the helicopter from the start";
    engine().runSeconds(1.2);  // the volley has begun
    ASSERT_GT(bullets->fired, 0);
    // A jump of about 33.5 units with no frame run after it, so the volley still points at the old
    // place. The check below 0.95 proves the jump is big enough for the later one to show a real
    // turn.
    heli->transform().setPosition(heli->transform().position() + Vec3{30, 15, 0});
    EXPECT_LT(facing(), 0.95f);
    engine().runSeconds(0.8);
    EXPECT_GT(facing(), 0.9999f) << "turned after the helicopter moved";
    EXPECT_GT(dot(bullets->tempDirection, volley->transform().forward()), 0.9999f) << "the shots follow";
}

TEST_F(MissionStart, EveryRecordLoadsInItsScene) {
    for (int n = 1; n <= kMissionCount; ++n) {
        startMission(n);
        // gm() dereferences this pointer, so a scene that came up without a manager must stop the
        // test here.
        ASSERT_TRUE(GameManager::instance) << n;
        EXPECT_EQ(engine().activeSceneIndex(), missionSceneIndex(n));
        // Missions share scenes, so the right scene alone doesn't prove the right record; the
        // record's name has to carry the mission's number.
        EXPECT_EQ(gm().levelComponent.levelName, "Level" + std::to_string(n));
        EXPECT_GE(gm().levelComponent.enemyInStart, 1);
    }
}

TEST_F(MissionStart, AMissionSceneIsPlayableOnlyWithItsNavigationMesh) {
    startMission(5);
    // The intact scene passes first, which ties the fault found below to the cleared mesh alone.
    EXPECT_EQ(missionSceneFault(engine()), "");
    engine().subsystem<NavigationWorld>().clear();  // as a build that found nothing walkable leaves it
    std::string fault = missionSceneFault(engine());
    EXPECT_NE(fault.find("navigation mesh"), std::string::npos) << fault;
    EXPECT_NE(fault.find("'Snow'"), std::string::npos) << fault;
}

TEST_F(MissionStart, MissionWithoutARecordGoesBackToTheMenu) {
    // An empty builder is enough, as the test only looks at which scene is active in the end.
    engine().scenes().add(kMenuScene, std::string(kMenuSceneName), [](Engine&) {});
    // Mission 2 is played in the snow; the desert scene holds no record for it.
    engine().prefs().setInt(pref_keys::PassedLevels, 2);
    engine().prefs().setInt(pref_keys::CurrentLevel, 2);
    // The scene is loaded directly because startMission would open the mission's own scene, where
    // the record exists.
    engine().loadScene(kDustScene);
    engine().step();
    EXPECT_TRUE(log_->contains("has no record \"Level2\""));
    engine().runSeconds(2.2);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace salvo
