// The level list: card looks from the stored progress, the scroll to it, and starting a mission.
#include "engine/scene_table.hpp"
#include "menu_fixture.hpp"

namespace salvo::testing {
namespace {

// Checks the level cards against the stored progress, then follows a card press as far as the
// start of the mission load. openMenu(passed) stores PassedLevels and loads the menu, whose
// start-up gives the cards their looks; toLevelScreen then walks the real screen chain, after
// which the row's scroll can be read. Cards run from 1 to 45, while progress runs from 1 to 46,
// where 46 means that all are completed. Preferences outlast a scene load, so a test that loads
// the menu several times has to put back the keys it depends on.
class LevelList : public MenuTest {
  protected:
    SceneObject& card(int level) { return find("Level" + std::to_string(level)); }
    // CardChild values are used as child positions, so the enum and the order of a card's children
    // in the scene have to change together.
    SceneObject& child(int level, MenuManager::CardChild c) {
        return *card(level).child(static_cast<size_t>(c));
    }
    std::string status(int level) {
        return child(level, MenuManager::kStatusLabel).getComponent<Text>()->text;
    }
    bool unlocked(int level) { return child(level, MenuManager::kUnlockedLook).activeSelf(); }
    bool locked(int level) { return child(level, MenuManager::kLockedLook).activeSelf(); }
    bool marker(int level) { return child(level, MenuManager::kCurrentMarker).activeSelf(); }
    // Each go waits for its transition, because the next button takes no press while one runs. A
    // failed ASSERT leaves only this helper, and the calling test carries on.
    void toLevelScreen() {
        ASSERT_TRUE(go("PlayButton"));
        ASSERT_TRUE(go("GunNextButton"));
        ASSERT_TRUE(go("ModeNextButton"));
        ASSERT_EQ(ui().screenName, ScreenName::Level);
    }
    float scroll() { return menu().levelSelectionScrollbar->value(); }
};

TEST_F(LevelList, CardsShowTheStoredProgressAndTheRowScrollsToIt) {
    // PassedLevels names the level in progress, not the number finished: 10 means that 1 to 9 are
    // completed and 10 is open.
    struct Case {
        int passed;
        float scroll;
    } cases[] = {{1, 0.0f}, {10, 0.175f}, {46, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        openMenu(c.passed);
        toLevelScreen();
        EXPECT_NEAR(scroll(), c.scroll, 1e-4f);
        // Card 1 is left out because it has rules of its own, checked below. With 10 stored, card
        // 9 is completed, card 10 is in progress and card 11 is locked.
        for (int n = 2; n <= 45; ++n) {
            bool completed = n < c.passed;
            EXPECT_EQ(unlocked(n), completed || n == c.passed) << n;
            EXPECT_EQ(locked(n), !completed && n != c.passed) << n;
            const char* want = completed ? "Completed" : n == c.passed ? "In Progress" : "Locked";
            if (c.passed == 46) want = "Completed";
            EXPECT_EQ(status(n), want) << n;
        }
        if (c.passed == 1) {
            EXPECT_EQ(status(1), "In Progress");
            EXPECT_TRUE(marker(1));
        } else if (c.passed == 10) {
            EXPECT_EQ(status(1), "") << "level 1 keeps its look and label as laid out";
            EXPECT_TRUE(marker(10));
            EXPECT_FALSE(marker(9));
        } else {
            EXPECT_EQ(status(1), "Completed");
            // There is no card 46, so the marker stays on the last card.
            EXPECT_TRUE(marker(45));
        }
        EXPECT_TRUE(unlocked(1)) << "level 1 is never locked";
    }
}

TEST_F(LevelList, AReachedCardStartsItsMissionInTheSceneTheRuleGivesAndAnUnreachedOneDoesNothing) {
    struct Case {
        int level;
        int buildIndex;
        const char* scene;
    } cases[] = {{4, 2, "Dust"}, {2, 3, "Snow"}, {3, 4, "Subway"}};
    // With progress 4, levels 2 to 4 are reached and level 5 is the first locked one. The three
    // levels give one case for each environment scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openMenu(4);
        toLevelScreen();
        ASSERT_TRUE(press("Level5")) << "the card takes the touch";
        engine().runSeconds(0.5);
        EXPECT_FALSE(ui().transitionRunning()) << "a locked card does nothing";
        EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 1);
        ASSERT_TRUE(press("Level" + std::to_string(c.level)));
        EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), c.level);
        EXPECT_EQ(menu().sceneToLoad, c.scene);
        for (int n = 1; n <= 45; ++n)
            EXPECT_EQ(marker(n), n == c.level) << "the marker on the pressed card alone";
        // Stops at the frame in which the load appears; the limit of 400 keeps a load that never
        // starts from hanging the test.
        for (int i = 0; i < 400 && !menu().missionLoad; ++i) engine().step();
        ASSERT_NE(menu().missionLoad, nullptr);
        EXPECT_EQ(menu().missionLoad->buildIndex, c.buildIndex);
        EXPECT_TRUE(find("LoadingScreen").activeSelf());
        // The press stored its level, and the next pass expects 1 after touching the locked card.
        engine().prefs().setInt(pref_keys::CurrentLevel, 1);
    }
}

TEST_F(LevelList, OutOfRangeProgressFewerCardsAndNoSceneNameHaveDefinedOutcomes) {
    // A damaged "PassedLevels" shows as the nearest sound progress.
    for (int passed : {0, -5, 47, 1000}) {
        SCOPED_TRACE(passed);
        openMenu(passed);
        // Sound progress lies between 1 and 46. A stored 0 shows as 1, so card 1 is in progress
        // and card 2 locked; 47 shows as 46, so the marker is on card 45.
        bool all = passed > 46;
        EXPECT_EQ(status(1), all ? "Completed" : "In Progress");
        EXPECT_EQ(status(2), all ? "Completed" : "Locked");
        EXPECT_EQ(marker(45), all);
    }
    // "TotalLevels" above the cards there are: the cards there are get their looks.
    engine().prefs().setInt(pref_keys::TotalLevels, 60);
    openMenu(10);
    menu().LevelStartFunction();
    EXPECT_EQ(status(9), "Completed");
    menu().OnPressLevelCardButton(0);
    menu().OnPressLevelCardButton(-3);
    EXPECT_FALSE(ui().transitionRunning());
    // 0 and 47 are the nearest values outside the range on either side. The half second gives a
    // scroll that should not have started time to show.
    menu().LevelSliderHandler(0);
    menu().LevelSliderHandler(47);
    engine().runSeconds(0.5);
    EXPECT_EQ(scroll(), 0.0f) << "a level outside 1 to 46 leaves the row where it is";

    // A card without a scene name: the overlay goes and the level screen comes back.
    toLevelScreen();
    // Pressing a card would set the scene name again, so the name is cleared here and the next
    // step is called directly.
    menu().sceneToLoad.clear();
    menu().OnClickLevelNextButton();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(log_->contains("no environment scene to load"));
    EXPECT_EQ(menu().missionLoad, nullptr);
    EXPECT_FALSE(find("LoadingScreen").activeSelf());
    EXPECT_EQ(ui().screenName, ScreenName::Level);
    EXPECT_EQ(at("LevelScroller"), (Vec2{0, 0}));
    EXPECT_TRUE(find("Level3").getComponent<Button>()->acceptsInput()) << "the player can pick again";
}

TEST_F(LevelList, TestUnlockLevelsReachesEveryLevel) {
    openMenu(3);
    menu().TestUnlockLevels();
    EXPECT_EQ(engine().prefs().getInt(pref_keys::PassedLevels), 46);
    // One less than PassedLevels: progress can stand one past the last card, but the current level
    // has to be a card that exists.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::CurrentLevel), 45);
    EXPECT_EQ(status(45), "Completed");
    EXPECT_TRUE(marker(45));
    EXPECT_TRUE(unlocked(30));
}

}  // namespace
}  // namespace salvo::testing
