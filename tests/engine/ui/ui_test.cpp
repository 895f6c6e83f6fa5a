// Widgets: what a player sees, and presses that behave as touches.
#include "engine/ui/widgets.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Canvas, Panel with its group, and PlayButton form one chain, so a press can be stopped at each
// level. The members are public because the table's functions reach them through a Ui&, which a
// derived test could not do with protected ones.
class Ui : public testing::EngineTest {
  public:
    Canvas* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Button* button_ = nullptr;
    Image* image_ = nullptr;
    int clicks_ = 0;
    void SetUp() override { build(); }
    // Kept apart from SetUp() so that a test can load the scene again; each call points the
    // members at the new objects.
    void build() {
        loadScene([this](Engine& e) {
            auto& root = e.createObject("Canvas");
            canvas_ = root.addComponent<Canvas>();
            auto& panel = e.createObject("Panel", &root);
            group_ = panel.addComponent<CanvasGroup>();
            auto& b = e.createObject("PlayButton", &panel);
            b.addComponent<RectTransform>();
            image_ = b.addComponent<Image>();
            button_ = b.addComponent<Button>();
            button_->onClick.bind([this] { ++clicks_; });
        });
    }
};

TEST_F(Ui, PressClicksOnlyWhenATouchCouldReachTheButton) {
    struct Case {
        const char* what;
        std::function<void(Ui&)> setup;
        bool clicks;
    };
    // The button, its object, its parent, its group and its canvas can each stop a press, while
    // alpha cannot: an invisible button still takes touches.
    std::vector<Case> cases = {
        {"plain", [](Ui&) {}, true},
        {"button not interactable", [](Ui& t) { t.button_->interactable = false; }, false},
        {"group not interactable", [](Ui& t) { t.group_->interactable = false; }, false},
        {"group lets touches through", [](Ui& t) { t.group_->blocksRaycasts = false; }, false},
        {"button disabled", [](Ui& t) { t.button_->setEnabled(false); }, false},
        {"object inactive", [](Ui& t) { t.button_->object().setActive(false); }, false},
        {"parent inactive", [](Ui& t) { t.group_->object().setActive(false); }, false},
        {"canvas disabled", [](Ui& t) { t.canvas_->setEnabled(false); }, false},
        {"disabled group does not apply",
         [](Ui& t) {
             // On its own this would block the press; disabling the group as well takes away its
             // say.
             t.group_->interactable = false;
             t.group_->setEnabled(false);
         },
         true},
        {"transparent still takes touches", [](Ui& t) { t.group_->setAlpha(0); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps one case's changes out of the next. The click counter
        // belongs to the fixture, not the scene, so it is reset by hand.
        build();
        clicks_ = 0;
        c.setup(*this);
        // The return value, the bound callback and the button's own count must all agree; a
        // refused press leaves both counts at 0.
        EXPECT_EQ(button_->press(), c.clicks);
        EXPECT_EQ(clicks_, c.clicks ? 1 : 0);
        EXPECT_EQ(button_->clickCount(), c.clicks ? 1 : 0);
    }
}

TEST_F(Ui, GroupIgnoringParentsShieldsItsSubtree) {
    group_->interactable = false;
    auto* inner = button_->object().addComponent<CanvasGroup>();
    // The search for groups stops at this one, which is interactable by default, and never gets to
    // the Panel's blocking group.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(button_->press());
}

struct Listener : Component {
    int presses = 0;
    // Registered in the constructor, so the name can be bound as soon as the component has been
    // added.
    Listener() {
        defineOperation("OnPressPlay", [this] { ++presses; });
    }
};

TEST_F(Ui, ClickCallsABoundOperationAndSkipsItOnceItsComponentIsGone) {
    auto* l = engine().createObject("menu").addComponent<Listener>();
    // Adds to the handler bound in build() and does not replace it, which is why clicks_ reaches 2
    // after two presses.
    button_->bindOperation(*l, "OnPressPlay");
    button_->press();
    EXPECT_EQ(l->presses, 1);
    engine().destroy(l->object());
    // The frame lets the destruction finish before the button is pressed again.
    engine().step();
    EXPECT_TRUE(button_->press());  // the dead listener is skipped
    EXPECT_EQ(clicks_, 2);
}

TEST_F(Ui, VisibleAlphaMultipliesGroupsAndShownFollowsActivation) {
    image_->color = Color(1, 1, 1, 0.5f);
    group_->setAlpha(0.5f);
    // The image's own 0.5 times the group's 0.5.
    EXPECT_FLOAT_EQ(image_->visibleAlpha(), 0.25f);
    EXPECT_TRUE(image_->isShown());
    // Held at 0 rather than stored as -3; with no alpha left the image no longer counts as shown.
    group_->setAlpha(-3);
    EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);
    EXPECT_FALSE(image_->isShown());
    // Each cause is undone before the next is tried, so only one thing at a time can hide the
    // image.
    group_->setAlpha(1);
    canvas_->setEnabled(false);
    EXPECT_FALSE(image_->isShown());
    canvas_->setEnabled(true);
    image_->object().setActive(false);
    EXPECT_FALSE(image_->isShown());
}

TEST_F(Ui, SliderScrollbarAndFillClampToTheirRanges) {
    auto& o = engine().createObject("bars");
    auto* slider = o.addComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.bind([&](float v) { seen.push_back(v); });
    // In a range of 1 to 10, 20 becomes 10 and -5 becomes 1. Events carry the clamped value, so
    // the repeated 20 is no change.
    slider->setValue(20);
    slider->setValue(20);  // unchanged: no event
    slider->setValue(-5);
    EXPECT_EQ(seen, (std::vector<float>{10, 1}));
    slider->wholeNumbers = true;
    // Rounded to the nearest whole, 5. The normalised value is measured from the minimum: (5 - 1)
    // / (10 - 1) = 4/9.
    slider->setValue(4.6f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 4.0f / 9.0f);
    slider->interactable = false;
    // A drag is refused while the slider is not interactable, and the value stays at 5.
    EXPECT_FALSE(slider->drag(7));
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);

    auto* bar = o.addComponent<Scrollbar>();
    bar->setValue(1.5f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // Comparisons with NaN are false, so a plain clamp could let it through. The bar stood at 1,
    // so reading 0 shows that NaN is turned into the minimum and not merely ignored.
    bar->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    image_->setFillAmount(2);
    EXPECT_FLOAT_EQ(image_->fillAmount(), 1.0f);
    image_->sprite = Sprite::make("check");
    EXPECT_EQ(image_->spriteName(), "check");
}

}  // namespace
}  // namespace salvo
