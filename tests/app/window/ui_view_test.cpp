// The canvases laid out on screens of different sizes.
#include "window/ui_view.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "game/enemies/character_damage.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/shooter/player_rig.hpp"
#include "testing/engine_fixture.hpp"
#include "window/radar_view.hpp"

namespace salvo::window {
namespace {

// Each test builds its widgets through these helpers in the fixture's engine, then reads the view
// that viewUi makes for a given screen size. Nothing is rendered: the checks look only at
// rectangles, order, colours, fills and text.
class UiViewTest : public salvo::testing::EngineTest {
  protected:
    // Both anchors are the same point, so sizeDelta is the widget's full size rather than a
    // difference from its parent's. The tests' numbers take pos as the offset from that anchor to
    // the widget's centre, with y pointing up.
    SceneObject& widget(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        SceneObject& o = engine().createObject(name, parent);
        auto* r = o.addComponent<RectTransform>();
        r->anchorMin = r->anchorMax = anchor;
        r->anchoredPosition = pos;
        r->sizeDelta = size;
        return o;
    }
    // The anchors span the parent from corner to corner with no size added, so the canvas fills
    // whatever screen the view is made for.
    SceneObject& canvas(int order) {
        SceneObject& c = engine().createObject("Canvas" + std::to_string(order));
        auto* r = c.addComponent<RectTransform>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        c.addComponent<Canvas>()->sortingOrder = order;
        return c;
    }
    // Returns the first item whose object has this name, or null. The pointer leads into v.items,
    // so it must not be used after the view is gone.
    const UiItem* find(const UiView& v, const std::string& name) {
        for (const UiItem& i : v.items)
            if (i.object && i.object->name() == name) return &i;
        return nullptr;
    }
};

TEST_F(UiViewTest, AnchorsHoldTheirCornersWhenTheScreenChanges) {
    SceneObject& c = canvas(0);
    // 200 x 100 units, its centre 150 units in from the bottom-right corner.
    widget("Fire", &c, {1, 0}, {-150, 150}, {200, 100}).addComponent<Image>();
    widget("Count", &c, {0.5f, 1}, {0, -50}, {400, 100}).addComponent<Text>()->text = "0 / 5";
    engine().step();

    struct Case {
        int w, h;
    };
    // The second size halves both sides, the third halves only the height, which shows that the
    // scale follows the height and extra width just moves the anchored corners apart.
    for (Case k : {Case{1920, 1080}, Case{960, 540}, Case{1600, 540}}) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        UiView v = viewUi(engine(), k.w, k.h);
        // Sizes are in units of a 1080-high screen: at 540 high, s is 0.5 and the button is 100
        // pixels wide.
        float s = static_cast<float>(k.h) / 1080.0f;
        const UiItem* fire = find(v, "Fire");
        ASSERT_NE(fire, nullptr);
        // The centre is 150 units from the right and the half width is 100, leaving 50: at 960x540
        // the right edge is 960 - 25 = 935.
        EXPECT_NEAR(fire->rect.x1, static_cast<float>(k.w) - 50 * s, 0.01f);
        // The view's y runs down, unlike the anchors'. The bottom edge is 150 - 50 = 100 units
        // above the screen's bottom, so y1 is 490 at 540 high.
        EXPECT_NEAR(fire->rect.y1, static_cast<float>(k.h) - 100 * s, 0.01f);
        EXPECT_NEAR(fire->rect.width(), 200 * s, 0.01f);
        const UiItem* count = find(v, "Count");
        ASSERT_NE(count, nullptr);
        EXPECT_NEAR((count->rect.x0 + count->rect.x1) * 0.5f, static_cast<float>(k.w) * 0.5f, 0.01f);
        // Centred 50 units below the top edge and 100 high, the text touches the top of the
        // screen.
        EXPECT_NEAR(count->rect.y0, 0.0f, 0.01f);
        EXPECT_EQ(count->text, "0 / 5");
    }
}

TEST_F(UiViewTest, DrawingOrderAlphaAndWhatAPointerFinds) {
    SceneObject& hud = canvas(0);
    SceneObject& screens = canvas(10);
    // The higher canvas is made first but draws above.
    SceneObject& panel = widget("Panel", &screens, {0.5f, 0.5f}, {0, 0}, {400, 400});
    panel.addComponent<Image>();
    auto* group = panel.addComponent<CanvasGroup>();
    widget("Button", &hud, {0.5f, 0.5f}, {0, 0}, {100, 100}).addComponent<Image>();
    engine().step();

    UiView v = viewUi(engine(), 1920, 1080);
    // Items come in drawing order, back to front, so the canvas with sortingOrder 10 comes last.
    ASSERT_EQ(v.items.size(), 2u);
    EXPECT_EQ(v.items[0].object->name(), "Button");
    EXPECT_EQ(v.items[1].object->name(), "Panel");
    // Both widgets cover the screen's centre, and the one drawn last wins. The panel spans 760 to
    // 1160 by 340 to 740, so the point (10, 10) hits nothing.
    EXPECT_EQ(itemAt(v, {960, 540})->object->name(), "Panel");
    EXPECT_EQ(itemAt(v, {10, 10}), nullptr);

    group->setAlpha(0.5f);
    // No step is needed for the new alpha to show. The view here is a temporary that lives until
    // the end of this statement, long enough for the pointer from find.
    EXPECT_FLOAT_EQ(find(viewUi(engine(), 1920, 1080), "Panel")->color.a, 0.5f);
    panel.setActive(false);
    UiView hidden = viewUi(engine(), 1920, 1080);
    EXPECT_EQ(itemAt(hidden, {960, 540})->object->name(), "Button");
    // The panel is still inactive, so with this canvas disabled nothing is left to show, though
    // the button's own object stays active.
    hud.getComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(viewUi(engine(), 1920, 1080).items.empty());
}

TEST_F(UiViewTest, SlidersAndFilledImagesShowTheirValues) {
    SceneObject& c = canvas(0);
    auto* s = widget("Bar", &c, {0.5f, 0.5f}, {0, 0}, {500, 40}).addComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    s->setValue(2.5f);
    auto* img = widget("Health", &c, {0.5f, 0.5f}, {0, 100}, {200, 20}).addComponent<Image>();
    img->type = Image::Type::Filled;
    img->setFillAmount(0.75f);
    img->sprite = Sprite::make("HealthBar");
    engine().step();

    UiView v = viewUi(engine(), 1920, 1080);
    // The fill is the value's place in its range: (2.5 - 0) / (10 - 0) = 0.25.
    EXPECT_FLOAT_EQ(find(v, "Bar")->fill, 0.25f);
    EXPECT_EQ(find(v, "Bar")->kind, UiItem::Kind::Slider);
    EXPECT_FLOAT_EQ(find(v, "Health")->fill, 0.75f);
    // An image has no text of its own, so its item carries the sprite's name.
    EXPECT_EQ(find(v, "Health")->text, "HealthBar");
}

TEST_F(UiViewTest, TheRadarShowsTheLivingEnemiesInRangeAroundThePlayersHeadingWhileItIsOn) {
    SceneObject& c = canvas(0);
    SceneObject& panel = widget("RadarPanel", &c, {0, 1}, {170, -170}, {280, 280});
    auto* nav = panel.addComponent<HudNavigation>();
    auto* group = panel.addComponent<CanvasGroup>();
    // The player looks along +x: ahead is +x, to the right is -z.
    SceneObject& eye = engine().createObject("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>();
    eye.transform().setPosition({5, 1.6f, 5});
    eye.transform().setRotation(Quat::euler(0, 90, 0));
    auto soldier = [&](Vec3 at) {
        SceneObject& s = engine().createObject("Soldier");
        s.transform().setPosition(at);
        return s.addComponent<CharacterDamage>();
    };
    soldier({5 + 0.5f * kRadarRange, 0, 5});   // half the range ahead
    soldier({5, 0, 5 - 0.25f * kRadarRange});  // a quarter to the right
    soldier({5 + 2 * kRadarRange, 0, 5});      // out of range
    CharacterDamage* dead = soldier({5, 0, 10});
    engine().step();
    // Set after the step with none following, so the view must go by the hit points as they stand
    // when it is built.
    dead->hitPoints = 0;

    UiView v = viewUi(engine(), 1920, 1080);
    const UiItem* radar = nullptr;
    for (const UiItem& i : v.items)
        if (i.kind == UiItem::Kind::Radar) radar = &i;
    ASSERT_TRUE(radar);
    // Anchored at the top left with its centre at 170 and a half size of 140, the panel runs from
    // 30 to 310 on both axes.
    EXPECT_FLOAT_EQ(radar->rect.x0, 30.0f);
    EXPECT_FLOAT_EQ(radar->rect.y1, 310.0f);
    // Marks are fractions of the radar's range, x to the player's right and y ahead. The soldier
    // half the range ahead gives (0, 0.5), the one a quarter to the right (0.25, 0), in the order
    // they were made.
    ASSERT_EQ(radar->marks.size(), 2u);
    EXPECT_NEAR(radar->marks[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(radar->marks[0].y, 0.5f, 1e-4f);
    EXPECT_NEAR(radar->marks[1].x, 0.25f, 1e-4f);
    EXPECT_NEAR(radar->marks[1].y, 0.0f, 1e-4f);
    // Faded out with its group, or switched off (the pause), it is not drawn.
    group->setAlpha(0);
    engine().step();
    for (const UiItem& i : viewUi(engine(), 1920, 1080).items) EXPECT_NE(i.kind, UiItem::Kind::Radar);
    // With the alpha back at 1, radarOn alone can keep the radar out of the second check.
    group->setAlpha(1);
    nav->radarOn = false;
    for (const UiItem& i : viewUi(engine(), 1920, 1080).items) EXPECT_NE(i.kind, UiItem::Kind::Radar);
}

TEST_F(UiViewTest, ThePlayersFadeCoversTheWholeScreenAtAnySize) {
    PlayerRigParts rig = buildPlayerRig(engine(), {});
    ASSERT_TRUE(rig.fader);
    // front() on an empty list is undefined, so a fader without children becomes null and fails
    // the assertion below.
    SceneObject* overlay = rig.fader->children().empty() ? nullptr : rig.fader->children().front();
    ASSERT_TRUE(overlay);
    overlay->setActive(true);
    overlay->getComponent<Image>()->color = Color::black();
    engine().step();
    // The second size is 4:3. A cover scaled by height from 1920x1080 would be about 1365 wide
    // there, so the exact 1024 shows that it stretches with each side separately.
    for (auto [w, h] : {std::pair{640, 360}, std::pair{1024, 768}}) {
        UiView v = viewUi(engine(), w, h);
        const UiItem* fade = find(v, "FadeOverlay");
        ASSERT_TRUE(fade) << w << "x" << h;
        EXPECT_FLOAT_EQ(fade->rect.x0, 0.0f);
        EXPECT_FLOAT_EQ(fade->rect.y0, 0.0f);
        EXPECT_FLOAT_EQ(fade->rect.x1, static_cast<float>(w));
        EXPECT_FLOAT_EQ(fade->rect.y1, static_cast<float>(h));
    }
}

}  // namespace
}  // namespace salvo::window
