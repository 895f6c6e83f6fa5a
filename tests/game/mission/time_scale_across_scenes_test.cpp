// No scene change carries a time scale into the next scene: each mission starts at the scale of its
// own start (1, or 0.7 during the intro of missions 2 and 3), whatever the scene it was left at.
#include "engine/audio/audio_source.hpp"
#include "game/player/auto_fire.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/audio_manager.hpp"
#include "kits/shooter/player_controller.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

class TimeScaleAcrossScenes : public testing::MissionTest {
  protected:
    void SetUp() override {
        MissionTest::SetUp();
        engine().scenes().add(kMenuScene, "MainMenu", [](Engine&) {});
    }
    // Plays `mission` to its last kill and lets the player die right away, in the kill shot's slow
    // motion: the complete screen comes up while time still runs at half speed.
    void completeWithDeathInTheKillShot(int mission) {
        startMission(mission, mission);
        GameManager& g = gm();
        if (g.inCutScene) engine().runSeconds(8.0);
        engine().runSeconds(1.0);
        for (double t = 0; t < 120 && !g.completed; t += 0.25) {
            killOneEnemy();
            engine().runSeconds(0.25);
        }
        ASSERT_TRUE(g.completed);
        g.playerObj->getComponent<PlayerController>()->ApplyDamage(1000.0f);
        for (int i = 0; i < 2000 && !g.levelComplete->activeSelf(); ++i) engine().step();
        ASSERT_TRUE(g.levelComplete->activeSelf());
        ASSERT_FLOAT_EQ(engine().time().timeScale, 0.5f) << "the fault needs the slow motion still on";
    }
    // Steps frames until a new scene has loaded and taken its first frame.
    void stepIntoTheNextScene() {
        for (int i = 0; i < 1000; ++i) {
            double before = engine().time().timeSinceLevelLoad();
            engine().step();
            if (engine().time().timeSinceLevelLoad() < before) break;
        }
        engine().step();
    }
};

TEST_F(TimeScaleAcrossScenes, LeavingTheKillShotsSlowMotionStartsTheNextSceneAtItsOwnScale) {
    struct Case {
        const char* label;
        int mission;
        const char* button;
        const char* scene;
        float scale;
    };
    for (auto c :
         {Case{"next", 7, "NextButton", "Snow", 1.0f}, Case{"restart", 7, "RestartButton", "Dust", 1.0f},
          Case{"menu", 7, "MenuButton", "MainMenu", 1.0f},
          Case{"next into an intro", 1, "NextButton", "Snow", 0.7f}}) {
        SCOPED_TRACE(c.label);
        completeWithDeathInTheKillShot(c.mission);
        gm().levelComplete->findChild(c.button)->getComponent<Button>()->press();
        stepIntoTheNextScene();
        EXPECT_EQ(engine().activeSceneName(), c.scene);
        EXPECT_FLOAT_EQ(engine().time().timeScale, c.scale);
    }
}

TEST_F(TimeScaleAcrossScenes, AMissionSceneWithoutTheRecordReturnsWithoutItsStartSettings) {
    // Mission 2 belongs to "Snow": "Dust" has no record for it.
    engine().prefs().setInt(pref_keys::PassedLevels, 2);
    engine().prefs().setInt(pref_keys::CurrentLevel, 2);
    engine().loadScene(kDustScene);
    engine().step();
    EXPECT_TRUE(log_->contains("has no record \"Level2\""));
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f) << "no intro slow motion on the way back";
    EXPECT_FALSE(AutoFire::instance->isautoFire) << "the stored settings are not applied";
    AudioSource* music =
        AudioManager::Instance ? AudioManager::Instance->gamePlayMusicAudioSource.get() : nullptr;
    EXPECT_FALSE(music && music->isPlaying()) << "no mission music";
    engine().runFrames(static_cast<int>(2.1 * 60));
    EXPECT_EQ(engine().activeSceneName(), "MainMenu") << "after the 2 s of the loading screen";
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

}  // namespace
}  // namespace salvo
