// The gun store on the real menu scene: the first visit, wrapping navigation, the restored gun,
// purchases, the fireworks, the strip's scroll and faults in the scene or the store.
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "game/menu/purchase_able_item.hpp"
#include "game/player/gun_rotator.hpp"
#include "menu_fixture.hpp"

namespace salvo::testing {
namespace {

// Fixture for the store tests: the helpers read prefs, badges, prices and the strip by gun index,
// which starts at 0. They dereference what they look up, so they suit only buttons and items that
// exist in the scene.
class GunStore : public MenuTest {
  protected:
    int coins() { return engine().prefs().getInt(pref_keys::TotalCoins); }
    // The badge is the button's first child and the price label the badge's first child;
    // reordering the children in the scene breaks both helpers.
    SceneObject& badge(int i) { return *find("GunButton" + std::to_string(i)).child(0); }
    std::string priceLabel(int i) { return badge(i).child(0)->getComponent<Text>()->text; }
    bool shown(const std::string& name) { return find(name).activeSelf(); }
    float strip() { return menu().weaponSelectionScrollbar->value(); }
    int price(int i) { return menu().purchaseable_Items[static_cast<size_t>(i)]->item_Price; }
    // The strip moves to its new place over several frames; half a second lets it settle before a
    // test reads it.
    void select(int i) {
        menu().WeaponSelector(i);
        engine().runSeconds(0.5);
    }
};

TEST_F(GunStore, FirstVisitShowsGunOneOwnedAndNavigationWrapsAtBothEnds) {
    openMenu();
    MenuManager& m = menu();
    int n = m.gunCount();
    ASSERT_EQ(n, 21);
    EXPECT_EQ(m.shopCounter, 1);
    EXPECT_FALSE(badge(1).activeSelf());
    EXPECT_TRUE(badge(2).activeSelf());
    EXPECT_EQ(priceLabel(2), std::to_string(price(2)));
    EXPECT_TRUE(shown("GunNextButton"));
    EXPECT_FALSE(shown("GunBuyButton"));
    EXPECT_FLOAT_EQ(strip(), 0.0f);
    EXPECT_TRUE(m.purchaseable_Items[1]->object().activeSelf());
    EXPECT_FALSE(m.purchaseable_Items[0]->object().activeSelf()) << "only the current model shows";
    EXPECT_EQ(find("GunName").getComponent<Text>()->text, "M4");
    // The bar shows the fire rate as a share of 1000, so a rate of 800 would fill it to 0.8.
    EXPECT_NEAR(find("FireRateBar").getComponent<Image>()->fillAmount(), m.gun_Specs[1].fireRate / 1000.0f,
                1e-6f);

    // Start from the last index, 20: one step right must give 0, and one step left from there must
    // give 20 again.
    select(n - 1);
    ASSERT_TRUE(press("NextGunButton"));
    EXPECT_EQ(m.shopCounter, 0) << "right from the last gun";
    ASSERT_TRUE(press("PreviousGunButton"));
    EXPECT_EQ(m.shopCounter, n - 1) << "left from gun 0";
    EXPECT_TRUE(shown("GunBuyButton")) << "a locked gun can be current";
    // This pref follows the gun being looked at, even a locked one; the gun carried into play is
    // kept apart in SelectedGun.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::LastSelectedGun), n - 1);
}

TEST_F(GunStore, TheStoredLastGunIsRestoredAndOneOutsideTheListShowsGunOne) {
    struct Case {
        int stored;
        int current;
    };
    // Valid indices run from 0 to 20. The value 21, just past the end, a negative and a huge one
    // all fall back to gun 1 and are not clamped to the nearest end; 0 is valid and must not be
    // taken for "nothing stored".
    for (Case c : {Case{0, 0}, Case{7, 7}, Case{21, 1}, Case{-3, 1}, Case{2'000'000'000, 1}}) {
        engine().prefs().setInt(pref_keys::LastSelectedGun, c.stored);
        openMenu();
        EXPECT_EQ(menu().shopCounter, c.current) << "stored " << c.stored;
        EXPECT_TRUE(menu().purchaseable_Items[static_cast<size_t>(c.current)]->object().activeSelf());
    }
}

TEST_F(GunStore, BuyingWithExactlyThePriceLeavesNoCoinsAndOneShortChangesNothing) {
    openMenu();
    select(5);
    int p = price(5);
    ASSERT_GT(p, 0);
    engine().prefs().setInt(pref_keys::TotalCoins, p - 1);
    // Counted before the press, because the sound is played even when the purchase is refused.
    int clicks = find("MenuManager").getComponent<AudioSource>()->oneShotCount();
    ASSERT_TRUE(press("GunBuyButton"));
    EXPECT_TRUE(find("NotEnoughCoins").activeSelf());
    EXPECT_EQ(coins(), p - 1);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::Gun(5)), 0);
    EXPECT_TRUE(badge(5).activeSelf());
    EXPECT_TRUE(shown("GunBuyButton"));
    EXPECT_FALSE(find("FireWorks").activeSelf());
    EXPECT_EQ(find("MenuManager").getComponent<AudioSource>()->oneShotCount(), clicks + 1) << "a click";
    engine().runSeconds(2.5);

    // Exactly the price, one coin more than the refused try, so the comparison must let equality
    // through.
    engine().prefs().setInt(pref_keys::TotalCoins, p);
    // Remembered so the check below can tell buying from choosing: the purchase updates
    // LastSelectedGun but must leave this one alone.
    int selected = engine().prefs().getInt(pref_keys::SelectedGun);
    ASSERT_TRUE(press("GunBuyButton"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(find("Coins").getComponent<Text>()->text, "0");
    EXPECT_EQ(engine().prefs().getInt(pref_keys::Gun(5)), 1);
    EXPECT_FALSE(badge(5).activeSelf());
    EXPECT_TRUE(shown("GunNextButton"));
    EXPECT_FALSE(shown("GunBuyButton"));
    EXPECT_EQ(engine().prefs().getInt(pref_keys::SelectedGun), selected) << "buying selects nothing";
    EXPECT_EQ(engine().prefs().getInt(pref_keys::LastSelectedGun), 5);
    GunRotator* r = menu().purchaseable_Items[5]->object().getComponent<GunRotator>();
    EXPECT_TRUE(r->zoomBool);

    // Buying an owned gun again changes nothing.
    engine().prefs().setInt(pref_keys::TotalCoins, 100000);
    // Calls the handler directly, since the buy button is hidden once the gun is owned; a second
    // charge would show in the coins.
    menu().OnPressGunBuyButton();
    EXPECT_EQ(coins(), 100000);
}

TEST_F(GunStore, FireworksStopAfterThreeSecondsEvenWithAnotherGunCurrent) {
    openMenu();
    select(3);
    engine().prefs().setInt(pref_keys::TotalCoins, 100000);
    menu().OnPressGunBuyButton();
    EXPECT_TRUE(find("FireWorks").activeSelf());
    EXPECT_TRUE(find("FireWorks").getComponent<ParticleSystem>()->isPlaying());
    // This takes 0.5 s, so the next checks fall at 2.9 s and 3.1 s after the purchase, on either
    // side of the 3 s limit.
    select(0);
    engine().runSeconds(2.4);
    EXPECT_TRUE(find("FireWorks").activeSelf()) << "2.9 s after the purchase";
    engine().runSeconds(0.2);
    EXPECT_FALSE(find("FireWorks").activeSelf()) << "3 s after the purchase";
    // The zoom of the bought gun is left to its own rotator: the routine ends the current gun's.
    EXPECT_TRUE(menu().purchaseable_Items[3]->object().getComponent<GunRotator>()->zoomBool);
}

TEST_F(GunStore, TheLastGunsLeaveTheStripJustShortOfTheEnd) {
    openMenu();
    // The largest float below 1, compared exactly: the strip must come as close to the end as a
    // float can without reaching it.
    const float justShort = std::nextafter(1.0f, 0.0f);
    // Starts false, so finding it true shows that the lookup reported an entry.
    bool known = false;
    // Guns end at 20, yet the position table also has an entry for 21; the first index tested
    // beyond it is 22, below.
    for (int i : {19, 20, 21}) {
        EXPECT_EQ(MenuManager::stripPosition(i, known), justShort);
        EXPECT_TRUE(known);
    }
    select(19);
    EXPECT_EQ(strip(), justShort);
    EXPECT_LT(strip(), 1.0f);
    select(20);
    EXPECT_EQ(strip(), justShort);
    // Moves the strip away from its end first, so that staying put can be told from jumping to the
    // last position.
    select(12);
    EXPECT_FLOAT_EQ(strip(), 0.6071f);
    menu().WeaponSliderHandler(22);
    engine().runSeconds(0.5);
    EXPECT_FLOAT_EQ(strip(), 0.6071f) << "beyond the table the strip stays";
}

TEST_F(GunStore, ButtonsAtOrBeyondTotalGunsKeepTheirSceneBadgeAndPrice) {
    // With a count of 10, the buttons 0 to 9 are set up, so 9 is the last to get a price and 10
    // the first left alone.
    engine().prefs().setInt(pref_keys::TotalGuns, 10);
    openMenu();
    EXPECT_EQ(priceLabel(9), std::to_string(price(9)));
    EXPECT_TRUE(badge(9).activeSelf());
    EXPECT_EQ(priceLabel(10), "") << "left as the scene laid it out";
    EXPECT_TRUE(badge(10).activeSelf());
    // A count beyond the strip sets up the buttons there are and reads nothing past them.
    engine().prefs().setInt(pref_keys::TotalGuns, 500);
    // Owning the last gun makes its badge disappear only if the setup really got as far as button
    // 20.
    engine().prefs().setInt(pref_keys::Gun(20), 1);
    openMenu();
    EXPECT_FALSE(badge(20).activeSelf());
    EXPECT_EQ(priceLabel(20), std::to_string(price(20)));
}

TEST_F(GunStore, LeavingForwardsStoresTheGunAndNeverALockedOne) {
    openMenu();
    ASSERT_TRUE(go("PlayButton"));
    select(4);  // locked
    // The handler is called directly, so the refusal has to come from its own check and not from
    // the state of the button.
    menu().OnClickGunSelectionNextButton();
    EXPECT_EQ(ui().screenName, ScreenName::Gun) << "a locked gun is not carried";
    EXPECT_EQ(engine().prefs().getInt(pref_keys::SelectedGun), 1);
    // Gun 0 is owned, so leaving works, and storing index 0 shows that it counts as a real choice.
    select(0);
    ASSERT_TRUE(go("GunNextButton"));
    EXPECT_EQ(ui().screenName, ScreenName::Mode);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::SelectedGun), 0);
}

TEST_F(GunStore, AStoreWithoutGunsOrWithShortListsReadsNothingOutside) {
    openMenu();
    MenuManager& m = menu();
    // The spec list and the strip shorter than the items: the missing parts are skipped.
    m.gun_Specs.resize(3);
    m.weaponButtonPositions.resize(3);
    // Gun 10 still has an item but neither a spec nor a strip entry, so it becomes current while
    // those two parts are passed over.
    m.WeaponSelector(10);
    EXPECT_EQ(m.shopCounter, 10);
    m.WeaponSelector(21);
    EXPECT_EQ(m.shopCounter, 10) << "no gun 21";
    m.GunsStartFunction();
    // No items at all: nothing to navigate, select, buy or carry.
    m.purchaseable_Items.clear();
    // With a count of 0, wrapping left to "count - 1" would give -1, so the calls below must
    // return before any wrapping and leave the counter at 0.
    m.shopCounter = 0;
    m.ShopItems_Navigation("Right");
    m.ShopItems_Navigation("Left");
    m.ActivateLastSelectedGun();
    m.OnPressGunBuyButton();
    EXPECT_EQ(m.shopCounter, 0);
}

TEST_F(GunStore, APriceBelowZeroIsNotForSale) {
    openMenu();
    select(6);
    // Any purse covers a negative price, and subtracting -500 would add 500 coins, so the purchase
    // must be refused before the sum is compared.
    menu().purchaseable_Items[6]->item_Price = -500;
    int before = coins();
    menu().OnPressGunBuyButton();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(engine().prefs().getInt(pref_keys::Gun(6)), 0);
}

}  // namespace
}  // namespace salvo::testing

namespace salvo::testing {
namespace {

// Follows one drag from press to release: while it lasts the navigation buttons are hidden and the
// camera's field of view narrows, and the release has to undo both.
TEST_F(GunStore, DraggingTheModelSpinsItAndZoomsInUntilThePointerIsReleased) {
    openMenu();
    ASSERT_TRUE(go("PlayButton"));
    GunRotator* r = menu().purchaseable_Items[1]->object().getComponent<GunRotator>();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Pointer& p = engine().subsystem<Pointer>();
    p.moveTo({960, 540});
    p.press();
    // Fifteen small moves with a frame after each, because the rotator works from movement seen
    // frame by frame and the zoom needs several frames to come near its target.
    for (int i = 0; i < 15; ++i) {
        p.moveBy({8, 0});
        engine().step();
    }
    EXPECT_TRUE(r->Dragging);
    EXPECT_TRUE(r->zoomBool);
    EXPECT_FALSE(find("GunNavButtons").activeSelf());
    EXPECT_NEAR(cam->fieldOfView(), GunRotator::kZoomedFov, 0.5f);
    EXPECT_GT(find("M4").getComponent<RigidBody>()->angularVelocity().magnitude(), 0.0f);
    p.release();
    // The field of view eases back as well; after half a second it must be practically at its
    // normal value, hence the tighter tolerance.
    engine().runSeconds(0.5);
    EXPECT_FALSE(r->Dragging);
    EXPECT_FALSE(r->zoomBool);
    EXPECT_TRUE(find("GunNavButtons").activeSelf());
    EXPECT_NEAR(cam->fieldOfView(), GunRotator::kNormalFov, 0.01f);
}

}  // namespace
}  // namespace salvo::testing
