// The gun chosen in the menu's store is the gun the mission starts with, tuned by the catalogue.
#include "game/menu/menu_manager.hpp"
#include "game/menu/menu_ui_aninmation.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "mission_fixture.hpp"

namespace salvo {
namespace {

using MissionGun = testing::MissionTest;

// Polls for up to 900 frames, looking the button up again each time because a scene load or a
// transition can replace it. The press comes before the step, so on success no further frame has
// run when this returns. False means that the limit passed without an accepted press.
bool pressWhenReady(Engine& e, const std::string& name) {
    for (int i = 0; i < 900; ++i) {
        MenuUIAninmation* ui = e.findFirst<MenuUIAninmation>();
        SceneObject* o = e.findObject(name);
        Button* b = o ? o->getComponent<Button>() : nullptr;
        // The order matters: the null and readiness checks guard press(), and a press that returns
        // false is tried again after the next frame.
        if (ui && !ui->transitionRunning() && b && b->acceptsInput() && b->press()) return true;
        e.step();
    }
    return false;
}

TEST_F(MissionGun, TheMissionAfterChoosingAGunStartsWithItsCatalogueTuning) {
    const int n = 14;
    engine().prefs().setInt(pref_keys::Gun(n), 1);
    engine().prefs().setInt(pref_keys::PassedLevels, 1);
    engine().loadScene(kMenuScene);
    engine().runSeconds(1.0);
    ASSERT_TRUE(pressWhenReady(engine(), "PlayButton"));
    ASSERT_TRUE(pressWhenReady(engine(), "GunButton" + std::to_string(n)));
    ASSERT_TRUE(pressWhenReady(engine(), "GunNextButton"));
    // Read before the mode screen, so the choice must already be stored when the gun screen is
    // left.
    EXPECT_EQ(engine().prefs().getInt(pref_keys::SelectedGun), n);
    ASSERT_TRUE(pressWhenReady(engine(), "ModeNextButton"));
    ASSERT_TRUE(pressWhenReady(engine(), "Level1"));
    for (int i = 0; i < 900 && engine().activeSceneIndex() != kDustScene; ++i) engine().step();
    ASSERT_EQ(engine().activeSceneIndex(), kDustScene);
    engine().runSeconds(0.5);

    WeaponInventory* inv = engine().findFirst<WeaponInventory>();
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(inv->currentWeapon, n);
    WeaponBehaviour* w = inv->current();
    ASSERT_NE(w, nullptr);
    // The same n indexes the stored choice, the inventory and the catalogue, so all three must
    // keep one order.
    const content::GunRecord& g = content_->guns.guns[n];
    EXPECT_EQ(w->object().name(), g.gunName);
    EXPECT_FLOAT_EQ(w->damage, g.damagePerHit);
    // The weapon holds 60 divided by the catalogue's figure: a record of 600 would give 0.1.
    EXPECT_FLOAT_EQ(w->fireRate, 60.0f / g.fireRate);
    EXPECT_FLOAT_EQ(w->range, g.range);
    EXPECT_EQ(w->bulletsPerClip, g.magazine);
    EXPECT_FLOAT_EQ(w->reloadTime, g.reloadTime);
    ASSERT_TRUE(g.zoom.has_value());
    EXPECT_TRUE(w->canZoom);
    EXPECT_FLOAT_EQ(w->zoomFov, g.zoom->fieldOfView);
    EXPECT_FLOAT_EQ(w->zoomSensitivity, g.zoom->sensitivity);
    EXPECT_FLOAT_EQ(w->spreadDegrees, content_->guns.spreadDegrees(g));
    EXPECT_EQ(inv->weapons.size(), content_->guns.guns.size());
}

}  // namespace
}  // namespace salvo
