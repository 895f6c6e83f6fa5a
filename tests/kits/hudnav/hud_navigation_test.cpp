// The HUD navigation kit: the radar and indicator switches.
#include "kits/hudnav/hud_navigation.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using HudNavigationKit = testing::EngineTest;

TEST_F(HudNavigationKit, SwitchesRadarAndIndicators) {
    HudNavigation* h = nullptr;
    loadScene([&](Engine& e) { h = e.createObject("hud").addComponent<HudNavigation>(); });
    HudNavigation::setAll(false);
    EXPECT_FALSE(h->radarOn);
    EXPECT_FALSE(h->indicatorsOn);
    h->enableRadar(true);
    EXPECT_TRUE(h->radarOn);
}

}  // namespace
}  // namespace salvo
