// The result and pause screens' Menu buttons lead back to the main menu, which opens on Main.
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/progress/pref_keys.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

using BackToMenu = testing::MissionTest;

// Menu is pressed here instead of Next, yet the stored current mission is still expected to move
// on from 4 to 5.
TEST_F(BackToMenu, TheCompleteScreensMenuButtonClearsTheFlagAndLoadsTheMenu) {
    startMission(4, 4);
    GameManager& g = gm();
    engine().runSeconds(1.0);
    // Kills are tried every 0.25 s because enemies arrive over time. The 120 s limit makes a
    // stalled mission fail the assertion below instead of looping forever.
    for (double t = 0; t < 120 && !g.completed; t += 0.25) {
        killOneEnemy();
        engine().runSeconds(0.25);
    }
    for (int i = 0; i < 2000 && !g.levelComplete->activeSelf(); ++i) engine().step();
    ASSERT_TRUE(g.levelComplete->activeSelf());
    // Set to true by hand first, so the false read after the press can only come from the button.
    engine().subsystem<MenuRunState>().formLevelSelection = true;
    ASSERT_TRUE(g.levelComplete->findChild("MenuButton")->getComponent<Button>()->press());
    EXPECT_FALSE(MenuManager::formLevelSelection());
    engine().runSeconds(2.5);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    engine().runSeconds(1.0);
    MenuUIAninmation* ui = engine().findFirst<MenuUIAninmation>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->screenName, ScreenName::Main);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 5);
}

TEST_F(BackToMenu, ThePauseScreensMenuButtonLoadsTheMenuWithoutAnInterstitial) {
    startMission(10);
    engine().runSeconds(1.0);
    ASSERT_TRUE(gm().gamePlayPanel->findChild("PauseButton")->getComponent<Button>()->press());
    SceneObject* pause = engine().findObject("PauseScreen");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->findChild("MenuButton")->getComponent<Button>()->press());
    engine().runSeconds(2.5);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
    // Pausing set the scale to 0. If it stayed there after the scene change, the menu would open
    // with its game time frozen.
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

}  // namespace
}  // namespace salvo
