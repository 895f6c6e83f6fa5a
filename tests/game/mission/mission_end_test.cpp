// Kills, the kill shot, the result screens, their coins and progress, and leaving the scene.
#include <algorithm>
#include <climits>

#include "engine/render/camera.hpp"
#include "game/mission/bullet_cam.hpp"
#include "game/player/input_control.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/touch/touch_button.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

// Plays missions through to their result screens and checks the manager's state, the screens, the
// stored progress and the analytics events. A test starts a mission at a given progress, lets it
// run, then kills enemies or the player, or presses a button, and steps the engine until the
// outcome shows. Starting a mission or leaving one changes the scene, so the manager is fetched
// again with gm() afterwards. Stored values outlive that change, and several tests read them on
// both sides of it.
class MissionEnd : public testing::MissionTest {
  protected:
    // Kills enemies as they appear until `kills` have died or `seconds` pass.
    void killUntil(int kills, double seconds = 120) {
        // The pause between kills gives replacements time to appear. Running out of time is
        // silent, so callers check tempEnemies or `completed` themselves. After the last kill the
        // engine still runs 0.25 s before this returns.
        for (double t = 0; t < seconds && gm().tempEnemies < kills; t += 0.25) {
            killOneEnemy();
            engine().runSeconds(0.25);
        }
    }
    PlayerController* player() { return gm().playerObj->getComponent<PlayerController>(); }
    int events(const std::string& name) {
        // The list is held in a local so that begin and end belong to the same container.
        auto e = analyticsEvents();
        return static_cast<int>(std::count(e.begin(), e.end(), name));
    }
};

TEST_F(MissionEnd, KillsBringReplacementsUntilTheTotalThenTheKillShotEndsOnTheCompleteScreen) {
    startMission(7, 7);
    GameManager& g = gm();
    int total = g.tempTotalEnemies;
    engine().runSeconds(1.0);
    ASSERT_GT(livingEnemies(), 0);
    // Stops one short of the total, so the final kill is made separately and its effects can be
    // read one step later.
    killUntil(total - 1);
    EXPECT_EQ(g.tempEnemies, total - 1);
    EXPECT_EQ(g.enemyCountText->text, std::to_string(total - 1) + " / " + std::to_string(total));
    EXPECT_FALSE(g.completed);
    engine().runSeconds(1.0);
    EXPECT_GT(livingEnemies(), 0) << "replacements keep coming while kills are needed";
    g.toalHeadShots = 3;  // as three head hits would have counted
    killOneEnemy();
    engine().step();
    EXPECT_TRUE(g.completed);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.5f);
    EXPECT_FALSE(g.crossHair->activeSelf());
    EXPECT_FALSE(g.gamePlayPanel->activeSelf());
    // The bullet camera flies to the body, zooms to 30°, time returns to 1, the fader runs.
    BulletCam* cam = g.guiCamera->getComponent<BulletCam>();
    engine().runSeconds(0.15);
    EXPECT_TRUE(g.guiCamera->activeSelf());
    // The flight's length is not assumed: the loop steps until the camera stops following, and the
    // 2000-step limit lets the next check fail if it never does.
    for (int i = 0; i < 2000 && cam->canFollow; ++i) engine().step();
    EXPECT_FALSE(cam->canFollow);
    engine().runSeconds(0.6);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_NEAR(g.guiCamera->getComponent<Camera>()->fieldOfView(), 30.0f, 0.01f);
    // Read after the kill shot but before the complete screen appears, because the reward is paid
    // out in the 3 s that follow.
    int coinsBefore = engine().prefs().getInt(pref_keys::TotalCoins);
    engine().runSeconds(3.0);
    ASSERT_TRUE(g.levelComplete->activeSelf());
    // Each headshot is worth 100 and each kill 50; a total of 12, for example, would give 300 +
    // 600 = 900.
    int reward = 3 * 100 + total * 50;
    EXPECT_EQ(g.completeTotalCoins->text, std::to_string(reward));
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), coinsBefore + reward);
    for (auto& s : g.completeStars) EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 8);
    EXPECT_EQ(events("LevelPassed7"), 1);
    EXPECT_FALSE(g.uiCnavas->activeSelf());
    // Next: mission 8 in "Snow", through the loading screen.
    g.levelComplete->findChild("NextButton")->getComponent<Button>()->press();
    // The press stores the next mission at once, while the scene itself changes only after the
    // loading screen.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 8);
    EXPECT_TRUE(g.loadingImage->activeSelf());
    engine().runSeconds(2.2);
    EXPECT_EQ(engine().activeSceneName(), "Snow");
}

TEST_F(MissionEnd, ThePlayersDeathEndsOnTheFailedScreenWithItsRewardAndStars) {
    startMission(12, 12);
    engine().runSeconds(1.0);
    killUntil(4);
    GameManager& g = gm();
    // The count is read back instead of taken as 4, since killUntil may also end on its time
    // limit.
    int kills = g.tempEnemies;
    g.toalHeadShots = 1;
    int coinsBefore = engine().prefs().getInt(pref_keys::TotalCoins);
    player()->ApplyDamage(1000);
    EXPECT_TRUE(g.failed);
    EXPECT_FALSE(g.gamePlayPanel->activeSelf());
    EXPECT_FALSE(InputControl::instance->fireHold);
    engine().runSeconds(2.4);
    ASSERT_TRUE(g.levelFailed->activeSelf());
    // One headshot and four kills make 100 + 200 = 300 coins, so a failed mission pays at the same
    // rates as a completed one.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), coinsBefore + 100 + kills * 50);
    EXPECT_TRUE(g.failStars[0]->activeSelf());
    EXPECT_TRUE(g.failStars[1]->activeSelf()) << "a headshot earns the second star";
    EXPECT_FALSE(g.failStars[2]->activeSelf());
    EXPECT_EQ(events("LevelFailed12"), 1);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 12) << "a failure unlocks nothing";
    // The spawned list may be emptied or its enemies merely be gone; either counts as a cleared
    // field.
    EXPECT_TRUE(g.aiSpawnedList.empty() || livingEnemies() == 0);
    g.levelFailed->findChild("RestartButton")->getComponent<Button>()->press();
    engine().runSeconds(2.2);
    EXPECT_EQ(engine().activeSceneName(), "Subway");
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 12);
}

TEST_F(MissionEnd, RestartFromPauseHidesEnemiesRestoresTimeAndShowsNoInterstitial) {
    startMission(10);
    engine().runSeconds(1.0);
    SceneObject* pauseButton = gm().gamePlayPanel->findChild("PauseButton");
    ASSERT_TRUE(pauseButton->getComponent<Button>()->press());
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.0f);
    SceneObject* pause = engine().findObject("PauseScreen");
    ASSERT_NE(pause, nullptr);
    pause->findChild("RestartButton")->getComponent<Button>()->press();
    // Read straight after the press, with no step between, so the restart button itself has to
    // undo the pause's scale of 0.
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_EQ(livingEnemies(), 0) << "enemies are hidden";
    engine().runSeconds(2.2);
    EXPECT_EQ(engine().activeSceneIndex(), missionSceneIndex(10));
}

TEST_F(MissionEnd, PauseAndResumeFreezeAndReleaseTheGame) {
    startMission(4);
    engine().runSeconds(1.5);
    GameManager& g = gm();
    // Fire is marked as held before pausing, so the false after resuming shows that it was
    // released on the way.
    InputControl::instance->fireHold = true;
    gm().gamePlayPanel->findChild("PauseButton")->getComponent<Button>()->press();
    // Sixty frames still run while paused, but at scale 0 they add nothing to game time, hence the
    // exact comparison.
    double t = engine().time().time();
    engine().runFrames(60);
    EXPECT_DOUBLE_EQ(engine().time().time(), t);
    EXPECT_FALSE(g.crossHair->activeSelf());
    engine().findObject("PauseScreen")->findChild("ResumeButton")->getComponent<Button>()->press();
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_TRUE(g.crossHair->activeSelf());
    EXPECT_FALSE(InputControl::instance->fireHold);
    // Held again by hand, because resuming has just cleared it and the focus check would otherwise
    // pass without doing anything.
    InputControl::instance->fireHold = true;
    engine().sendApplicationFocus(false);
    EXPECT_FALSE(InputControl::instance->fireHold) << "focus lost outside the cut scene releases fire";
}

TEST_F(MissionEnd, ThePauseButtonIsInertDuringTheIntroAndTheKillShot) {
    // Both helpers look their objects up on every call, since this test starts two missions and
    // objects kept from the first would not belong to the second.
    auto pressPause = [this] {
        return gm().gamePlayPanel->findChild("PauseButton")->getComponent<Button>()->press();
    };
    auto pauseScreen = [this] { return engine().findObject("Screens")->findChild("PauseScreen"); };
    // The intro of mission 2 runs at 0.7 with the in-play controls faded out.
    startMission(2);
    engine().runSeconds(1.0);
    ASSERT_TRUE(gm().inCutScene);
    EXPECT_FALSE(pressPause()) << "during the intro";
    // A pause that got through would have set the scale to 0, so 0.7 shows that the press had no
    // effect on time.
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.7f);
    EXPECT_FALSE(pauseScreen()->activeSelf());
    engine().runSeconds(7.0);
    ASSERT_FALSE(gm().cutScene->activeSelf());
    EXPECT_TRUE(pressPause()) << "in play";
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.0f);
    // Resuming brings the time scale back from 0 to 1 before the second mission starts.
    pauseScreen()->findChild("ResumeButton")->getComponent<Button>()->press();
    // The kill shot runs at 0.5 with the crosshair and controls gone.
    startMission(7, 7);
    engine().runSeconds(1.0);
    // The last kill is included here, and only 0.25 s pass after it, so the kill shot is still
    // running when the button is pressed.
    killUntil(gm().tempTotalEnemies);
    ASSERT_TRUE(gm().completed);
    EXPECT_FALSE(pressPause()) << "during the kill shot";
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.5f);
    EXPECT_FALSE(gm().crossHair->activeSelf());
    EXPECT_FALSE(pauseScreen()->activeSelf());
}

TEST_F(MissionEnd, QuickTogglesGrenadesAndReloadIndicator) {
    startMission(5);
    engine().runSeconds(1.2);
    GameManager& g = gm();
    // Auto fire starts switched on, so the first toggle turns it off and the manual fire buttons
    // appear.
    g.ToggleAutoFire();  // from the stored "on"
    for (auto& b : g.fireButton) EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(engine().prefs().getInt(pref_keys::AutoShoot), 1)
        << "the quick toggle leaves the stored setting";
    // The presses use up the stock, and the text must end at exactly 0 with the button disabled.
    for (int i = 0; i < 4; ++i) g.GrenadButtonPressed();
    EXPECT_EQ(g.grenadeText->text, "0");
    auto* grenade = g.grenadeButton->getComponent<TouchButton>();
    EXPECT_FALSE(grenade->enabled());
    g.ShowReloadImage(true);
    EXPECT_TRUE(g.reloadImage->activeSelf());
    EXPECT_FALSE(g.zoomButton->getComponent<TouchButton>()->enabled());
    g.ShowReloadImage(false);
    EXPECT_TRUE(g.zoomButton->getComponent<TouchButton>()->enabled());
    // The end of a reload turns the zoom button back on, but the grenade button also depends on
    // the stock and stays off until one is picked up.
    EXPECT_FALSE(grenade->enabled()) << "no grenades: the reload does not re-enable it";
    g.GrenadePicked();
    EXPECT_EQ(g.grenadeText->text, "1");
    EXPECT_TRUE(grenade->enabled());
    g.ZoomToggle(true);
    EXPECT_FLOAT_EQ(g.crossHairCG->alpha(), 0.0f);
    g.ZoomToggle(false);
    EXPECT_FLOAT_EQ(g.crossHairCG->alpha(), 1.0f);
}

TEST_F(MissionEnd, RewardedSkipAndTheLastMission) {
    struct Case {
        int mission, passed;
        int passedAfter, currentAfter;
        const char* scene;
    };
    // Skipping mission 12 moves both stored values to 13. Mission 45 is the last: passed rises to
    // 46 while current stays at 45. That case must run last, because the checks after the loop use
    // the state it leaves.
    for (auto c : {Case{12, 12, 13, 13, "Dust"}, Case{45, 45, 46, 45, "Subway"}}) {
        startMission(c.mission, c.passed);
        engine().runSeconds(0.5);
        gm().RewardedVideoCompleted();
        EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), c.passedAfter);
        EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), c.currentAfter);
        engine().runSeconds(2.2);
        EXPECT_EQ(engine().activeSceneName(), c.scene);
    }
    // All done and the last mission chosen again: the start pose comes from a replay record.
    GameManager& g = gm();
    EXPECT_EQ(g.levelComponent.levelName, "Level45");
    // The replay record is held apart from the mission's own: levelComponent still names Level45,
    // while the player's position must equal the one in levelComponentTemp.
    EXPECT_NE(g.levelComponentTemp.levelName, "");
    EXPECT_EQ(g.playerPosition, g.levelComponentTemp.playerPosition);
}

// Out-of-range progress plays as the nearest sound value: mission 1 is always playable and its
// completion unlocks mission 2; a stored mission beyond the unlocked ones plays the newest unlocked.
TEST_F(MissionEnd, OutOfRangeProgressPlaysTheNearestSoundMission) {
    // The values are stored and the scene loaded directly, so the bad number reaches the manager
    // as it is. Adding 1 to -3 would give -2 and unlock nothing; treating it as mission 1 gives 2.
    engine().prefs().setInt(pref_keys::PassedLevels, -3);
    engine().prefs().setInt(pref_keys::CurrentLevel, 1);
    engine().loadScene(missionSceneIndex(1));
    engine().runSeconds(0.5);
    ASSERT_EQ(gm().levelComponent.levelName, "Level1");
    gm().LevelCompleteFunction();
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 2) << "the unlock advances";
    EXPECT_EQ(events("LevelPassed1"), 1);

    // Mission 10 is requested with only 3 unlocked, so 3 is played and the stored 10 is left
    // alone.
    engine().prefs().setInt(pref_keys::PassedLevels, 3);
    engine().prefs().setInt(pref_keys::CurrentLevel, 10);
    engine().loadScene(missionSceneIndex(3));
    engine().runSeconds(0.5);
    EXPECT_EQ(gm().levelComponent.levelName, "Level3") << "a locked mission is not played";
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 10)
        << "the store is not rewritten for reading";
}

TEST_F(MissionEnd, CoinsStopAtTheIntRange) {
    startMission(7);
    engine().runSeconds(0.5);
    // Ten below the limit, so the 300 coins for three headshots alone would pass it. Signed
    // overflow is undefined in C++, so the sum must be capped before it is stored.
    engine().prefs().setInt(pref_keys::TotalCoins, INT_MAX - 10);
    gm().toalHeadShots = 3;
    gm().LevelCompleteFunction();
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), INT_MAX);
    // The failure path gets a fresh mission but keeps the stored coins, so its reward is added to
    // a total already at INT_MAX.
    startMission(7);
    engine().runSeconds(0.5);
    gm().toalHeadShots = 2;
    gm().LevelFailedFunction();
    EXPECT_EQ(engine().prefs().getInt(pref_keys::TotalCoins), INT_MAX);
}

}  // namespace
}  // namespace salvo
