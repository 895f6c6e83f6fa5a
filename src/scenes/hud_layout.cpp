/*
 * Places and colours the widgets of the menu, the splash and the mission screens from constant
 * tables. Each table row names a widget by path; apply looks it up under a given root and writes
 * its rectangle. The three public functions stretch their canvas first, then apply the tables and
 * set colours. Widgets that the game slides keep their position, so only their anchors, pivot and
 * size come from here. Order matters among the colour steps, since buttonFaces repaints the image
 * of every button under its root.
 */
#include "scenes/hud_layout.hpp"

#include <array>
#include <string_view>

#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/touch/touch_button.hpp"

namespace salvo {

namespace {

// One row of a layout table. Position and size are measured from the anchors on the parent: with
// equal anchors, size is the widget's own size, and with anchors spread apart it is added to the
// span between them, so {0, 150} between the two bottom corners is as wide as the parent and 150
// high. The last three fields have defaults, so a row can leave them out.
struct Place {
    std::string_view path;  // from the canvas, '/'-separated
    Vec2 anchorMin, anchorMax, position, size;
    int fontSize = 0;           // texts only; 0 keeps it
    bool keepPosition = false;  // the game moves it (a panel sliding in)
    Vec2 pivot{0.5f, 0.5f};     // the point of the rectangle its position places
};

constexpr Vec2 kStretch0{0, 0}, kStretch1{1, 1}, kCentre{0.5f, 0.5f}, kBottomRight{1, 0}, kBottomLeft{0, 0},
    kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// Stands for four initialisers of a Place: both anchors, a zero position and a zero size, which
// together fill the parent. What follows it continues with fontSize, so STRETCH, 48 is a stretched
// text of size 48, and STRETCH, 0, true keeps the position.
#define STRETCH                     \
    kStretch0, kStretch1, {0, 0}, { \
        0, 0                        \
    }
// The play buttons are offset from a screen corner, because the panels above them stretch.
// FireButton at {-220, 240} with size 220 covers 110 to 330 from the right edge and 130 to 350
// from the bottom. GrenadeCount lies in another panel than GrenadeButton but is placed by the same
// measure: the button's top is 330 + 60 = 390 and the label starts at 420 - 25 = 395, so move them
// together.
constexpr std::array kHud{
    Place{"Controls", STRETCH},
    Place{"Controls/GamePlayPanel", STRETCH},
    Place{"Controls/GamePlayPanel/FireButton", kBottomRight, kBottomRight, {-220, 240}, {220, 220}},
    Place{"Controls/GamePlayPanel/FireButtonLeft", kBottomLeft, kBottomLeft, {180, 560}, {160, 160}},
    Place{"Controls/GamePlayPanel/ZoomButton", kBottomRight, kBottomRight, {-470, 150}, {140, 140}},
    Place{"Controls/GamePlayPanel/ZoomButton/Frame", STRETCH},
    Place{"Controls/GamePlayPanel/ZoomButton/Frame/Icon", kCentre, kCentre, {0, 0}, {80, 80}},
    Place{"Controls/GamePlayPanel/NextGunButton", kBottomRight, kBottomRight, {-220, 480}, {180, 110}},
    Place{"Controls/GamePlayPanel/GrenadeButton", kBottomRight, kBottomRight, {-470, 330}, {120, 120}},
    Place{"Controls/GamePlayPanel/ReloadButton", kBottomRight, kBottomRight, {-650, 150}, {120, 120}},
    Place{"Controls/GamePlayPanel/JumpButton", kBottomRight, kBottomRight, {-650, 310}, {120, 120}},
    Place{"Controls/GamePlayPanel/AutoFireToggle", kTopLeft, kTopLeft, {420, -80}, {110, 110}},
    Place{"Controls/GamePlayPanel/AutoAimToggle", kTopLeft, kTopLeft, {550, -80}, {110, 110}},
    Place{"Controls/GamePlayPanel/PauseButton", kTopRight, kTopRight, {-90, -90}, {110, 110}},
    Place{"RadarPanel", kTopLeft, kTopLeft, {170, -170}, {280, 280}},
    Place{"FPSUIPanel", STRETCH},
    Place{"FPSUIPanel/EnemyCount", kTop, kTop, {0, -70}, {420, 90}, 64},
    Place{"FPSUIPanel/GrenadeCount", kBottomRight, kBottomRight, {-470, 420}, {100, 50}, 36},
    Place{"FPSUIPanel/LevelLabel", kTop, kTop, {0, -150}, {500, 60}, 36},
    Place{"FPSUIPanel/HeadShotBanner", kCentre, kCentre, {0, 50}, {560, 130}},
    Place{"FPSUIPanel/ReloadImage", kCentre, kCentre, {0, -120}, {90, 90}},
    Place{"FPSUIPanel/ReloadImage/Spinner", STRETCH},
    Place{"FPSUIPanel/CrossHair", kCentre, kCentre, {0, 0}, {8, 8}},
    // The arms: thin bars the crosshair's animator slides out and in.
    Place{"FPSUIPanel/CrossHair/Up", kCentre, kCentre, {0, 0}, {4, 20}, 0, true},
    Place{"FPSUIPanel/CrossHair/Down", kCentre, kCentre, {0, 0}, {4, 20}, 0, true},
    Place{"FPSUIPanel/CrossHair/Left", kCentre, kCentre, {0, 0}, {20, 4}, 0, true},
    Place{"FPSUIPanel/CrossHair/Right", kCentre, kCentre, {0, 0}, {20, 4}, 0, true},
    Place{"FPSUIPanel/DamageCanvas", STRETCH},
    Place{"FPSUIPanel/IntroOverlay", STRETCH},
};

// A result screen: a backdrop over the whole view, the figures in rows, the buttons along the bottom.
constexpr std::array kResult{
    Place{"HeadShots", kCentre, kCentre, {0, 160}, {600, 80}, 48},
    Place{"Kills", kCentre, kCentre, {0, 60}, {600, 80}, 48},
    Place{"Coins", kCentre, kCentre, {0, -40}, {600, 80}, 48},
    Place{"Star1", kCentre, kCentre, {-160, 300}, {120, 120}},
    Place{"Star2", kCentre, kCentre, {0, 320}, {140, 140}},
    Place{"Star3", kCentre, kCentre, {160, 300}, {120, 120}},
    Place{"NextButton", kBottom, kBottom, {320, 160}, {280, 120}},
    Place{"RestartButton", kBottom, kBottom, {0, 160}, {280, 120}},
    Place{"MenuButton", kBottom, kBottom, {-320, 160}, {280, 120}},
    Place{"SkipButton", kBottom, kBottom, {320, 160}, {280, 120}},
};

// The result screens get only their full-view rectangle here; their contents come from kResult.
// The pause buttons are 280 wide at -320, 0 and 320, so they span -460 to 460 inside a panel 1000
// wide, with gaps of 40. SettingsPanel ends 300 above the bottom of that panel, clear of the
// buttons, whose tops are at 170.
constexpr std::array kScreens{
    Place{"LevelComplete", STRETCH},
    Place{"LevelFailed", STRETCH},
    Place{"NoVideoAvailable", kCentre, kCentre, {0, 0}, {700, 220}},
    Place{"NoVideoAvailable/Text", STRETCH, 48},
    Place{"PauseScreen", kCentre, kCentre, {0, 0}, {1000, 760}},
    Place{"PauseScreen/ResumeButton", kBottom, kBottom, {320, 110}, {280, 120}},
    Place{"PauseScreen/RestartButton", kBottom, kBottom, {0, 110}, {280, 120}},
    Place{"PauseScreen/MenuButton", kBottom, kBottom, {-320, 110}, {280, 120}},
    Place{"PauseScreen/SettingsPanel", kTop, kTop, {0, -250}, {900, 420}},
    Place{"PauseScreen/SettingsPanel/SoundButton", kTop, kTop, {-300, -90}, {220, 110}},
    Place{"PauseScreen/SettingsPanel/ShootButton", kTop, kTop, {0, -90}, {220, 110}},
    Place{"PauseScreen/SettingsPanel/AimButton", kTop, kTop, {300, -90}, {220, 110}},
    Place{"PauseScreen/SettingsPanel/SensitivitySlider", kBottom, kBottom, {0, 90}, {700, 60}},
    Place{"LoadingImage", STRETCH},
    Place{"LoadingImage/LoadingBar", kBottom, kBottom, {0, 120}, {1200, 50}},
    Place{"LoadingImage/LoadingText", kBottom, kBottom, {0, 200}, {600, 70}, 40},
};
// The splash: the logo, the loading bar and the privacy notice that slides in.
constexpr std::array kSplash{
    Place{"Logo", kCentre, kCentre, {}, {520, 260}, 0, true},
    Place{"LoadingBar", kCentre, kCentre, {}, {1000, 50}, 0, true},
    Place{"LoadingBar/LoadingSlider", STRETCH},
    Place{"LoadingBar/LoadingText", kTop, kTop, {0, 50}, {600, 60}, 36},
    Place{"PrivacyPanel", kCentre, kCentre, {}, {1100, 560}, 0, true},
    Place{"PrivacyPanel/ConsentText", kTop, kTop, {0, -150}, {960, 200}, 38},
    Place{"PrivacyPanel/PolicyButton", kBottom, kBottom, {-220, 120}, {340, 120}},
    Place{"PrivacyPanel/AcceptButton", kBottom, kBottom, {220, 120}, {340, 120}},
};

// The menu. The screens slide their bars and panels between the positions the menu's choreography
// names; the anchors and pivots here make those positions land on screen (in) or off it (out):
// the bottom bars hang from the bottom edge, the top bar from the top edge, the logo and the side
// button from the left edge, the overlays and mode buttons from the centre.
constexpr Vec2 kRowPivot{0, 0.5f};
// A zero position in a row with keepPosition is never read, while the same {} without the flag, as
// for CoinsAdded, does centre the widget. ModeBackground is 140 shorter than its parent and
// shifted down by 70, so it fills the view from the bottom up to the 140 high TopBar. QuitButton
// and BackButton share one rectangle, as do GunNextButton and GunBuyButton, so each pair would
// overlap if shown together.
constexpr std::array kMenu{
    Place{"MainMenu", STRETCH},
    Place{"MainMenu/MainBackground", STRETCH},
    Place{"Logo", kTopLeft, kTopLeft, {}, {520, 240}, 0, true, kTopLeft},
    Place{"Logo/LogoImage", STRETCH},
    Place{"Logo/LogoIntro", STRETCH},
    Place{"MainBottomBar", kBottomLeft, kBottomRight, {}, {0, 150}, 0, true, kBottom},
    Place{"MainBottomBar/PlayButton", kBottom, kBottom, {0, 75}, {440, 130}},
    Place{"MainBottomBar/SettingsButton", kBottom, kBottom, {-400, 75}, {260, 110}},
    Place{"MainBottomBar/PrivacyLinkButton", kBottom, kBottom, {-700, 75}, {260, 110}},
    Place{"MainBottomBar/RateButton", kBottom, kBottom, {400, 75}, {260, 110}},
    Place{"MainBottomBar/MoreGamesButton", kBottom, kBottom, {700, 75}, {260, 110}},
    Place{"TopBar", kTopLeft, kTopRight, {}, {0, 140}, 0, true, kTop},
    Place{"TopBar/Coins", kRight, kRight, {-220, 0}, {320, 100}, 64},
    Place{"TopBar/QuitButton", kLeft, kLeft, {130, 0}, {200, 100}},
    Place{"TopBar/BackButton", kLeft, kLeft, {130, 0}, {200, 100}},
    Place{"WatchVideoButton", kLeft, kLeft, {}, {220, 220}, 0, true},

    Place{"GunSelection", STRETCH},
    Place{"GunSelection/GunBackground", STRETCH},
    Place{"GunSelection/GunStatsPanel", kCentre, kCentre, {0, 80}, {900, 500}},
    Place{"GunNavButtons", STRETCH, 0, true},
    Place{"GunNavButtons/PreviousGunButton", kLeft, kLeft, {420, 60}, {140, 180}},
    Place{"GunNavButtons/NextGunButton", kRight, kRight, {-160, 60}, {140, 180}},
    Place{"GunBottomBar", kBottomLeft, kBottomRight, {}, {0, 150}, 0, true, kBottom},
    Place{"GunBottomBar/GunNextButton", kRight, kRight, {-200, 0}, {300, 120}},
    Place{"GunBottomBar/GunBuyButton", kRight, kRight, {-200, 0}, {300, 120}},
    Place{"GunBottomBar/GunStrip", kCentre, kCentre, {-140, 0}, {1160, 130}},
    Place{"GunBottomBar/GunStrip/GunStripScrollbar", kBottomLeft, kBottomRight, {0, -12}, {0, 16}},
    Place{"GunBottomBar/GunStrip/Content", kLeft, kLeft, {}, {0, 130}, 0, true, kRowPivot},
    Place{"GunBottomBar/GunStrip/Content/SelectedGunFrame", kLeft, kLeft, {}, {150, 110}, 0, true, kRowPivot},
    Place{"GunLeftPanel", kLeft, kLeft, {}, {300, 420}, 0, true, kRowPivot},
    Place{"GunLeftPanel/GunName", kTop, kTop, {0, -50}, {280, 70}, 40},
    Place{"GunLeftPanel/DamageBar", kTop, kTop, {0, -140}, {240, 26}},
    Place{"GunLeftPanel/FireRateBar", kTop, kTop, {0, -210}, {240, 26}},
    Place{"GunLeftPanel/AccuracyBar", kTop, kTop, {0, -280}, {240, 26}},
    Place{"GunLeftPanel/RangeBar", kTop, kTop, {0, -350}, {240, 26}},

    // An opaque backdrop drawn after the top bar: it leaves the bar in sight.
    Place{"ModeBackground", kStretch0, kStretch1, {0, -70}, {0, -140}},
    Place{"Mode1Button", kCentre, kCentre, {}, {520, 620}, 0, true},
    Place{"Mode2Button", kCentre, kCentre, {}, {520, 620}, 0, true},
    Place{"Mode3Button", kCentre, kCentre, {}, {520, 620}, 0, true},
    Place{"ModeBottomBar", kBottomLeft, kBottomRight, {}, {0, 90}, 0, true, kBottom},
    Place{"ModeBottomBar/ModeNextButton", kRight, kRight, {-200, 0}, {300, 90}},

    Place{"LevelScroller", kCentre, kCentre, {}, {1840, 560}, 0, true},
    Place{"LevelScroller/Scrollbar", kBottomLeft, kBottomRight, {0, -20}, {0, 18}},
    Place{"LevelScroller/Content", kLeft, kLeft, {}, {0, 560}, 0, true, kRowPivot},
    Place{"LevelBottomBar", kBottom, kBottom, {}, {1920, 100}, 0, true, kBottom},
    Place{"LevelBottomBar/Title", STRETCH, 48},

    Place{"QuitPanel", kCentre, kCentre, {}, {1000, 560}, 0, true},
    Place{"QuitPanel/Question", kTop, kTop, {0, -160}, {900, 140}, 56},
    Place{"QuitPanel/YesButton", kBottom, kBottom, {-220, 120}, {320, 120}},
    Place{"QuitPanel/NoButton", kBottom, kBottom, {220, 120}, {320, 120}},
    Place{"SettingsPanel", kCentre, kCentre, {}, {1100, 700}, 0, true},
    Place{"SettingsPanel/SoundButton", kTop, kTop, {-390, -130}, {240, 120}},
    Place{"SettingsPanel/MusicButton", kTop, kTop, {-130, -130}, {240, 120}},
    Place{"SettingsPanel/ShootButton", kTop, kTop, {130, -130}, {240, 120}},
    Place{"SettingsPanel/AimButton", kTop, kTop, {390, -130}, {240, 120}},
    Place{"SettingsPanel/SensitivitySlider", kCentre, kCentre, {0, -20}, {800, 70}},
    Place{"SettingsPanel/OKButton", kBottom, kBottom, {0, 110}, {320, 120}},
    Place{"PrivacyPanel", kCentre, kCentre, {}, {1100, 560}, 0, true},
    Place{"PrivacyPanel/PolicyButton", kBottom, kBottom, {-220, 120}, {340, 120}},
    Place{"PrivacyPanel/AcceptButton", kBottom, kBottom, {220, 120}, {340, 120}},
    Place{"NotEnoughCoins", kCentre, kCentre, {}, {760, 220}},
    Place{"NotEnoughCoins/Text", STRETCH, 52},
    Place{"CoinsAdded", kCentre, kCentre, {}, {760, 220}},
    Place{"CoinsAdded/Text", STRETCH, 52},
    Place{"NoVideoAvailable", kCentre, kCentre, {}, {760, 220}},
    Place{"NoVideoAvailable/Text", STRETCH, 52},
    Place{"LoadingScreen", STRETCH},
    Place{"LoadingScreen/LoadingSlider", kBottom, kBottom, {0, 160}, {1200, 50}},
};
// One gun's button in the store's strip; the menu moves it.
constexpr std::array kGunButton{
    Place{"", kLeft, kLeft, {}, {150, 110}, 0, true, kRowPivot},
    Place{"Lock", STRETCH},
    Place{"Lock/Price", kBottom, kBottom, {0, 22}, {150, 40}, 28},
};
// One level's card in the list, its four looks in the card's order.
constexpr std::array kLevelCard{
    Place{"", kLeft, kLeft, {}, {300, 440}, 0, true, kRowPivot},
    Place{"Unlocked", kTop, kTop, {0, -95}, {260, 150}},
    Place{"Locked", kTop, kTop, {0, -95}, {260, 150}},
    Place{"Status", kBottom, kBottom, {0, 60}, {280, 60}, 34},
    Place{"Current", kBottom, kBottom, {0, 12}, {300, 16}},
};
#undef STRETCH

// Walks down one path segment at a time and returns nullptr as soon as one is not found.
// "Logo/LogoImage" looks up Logo first, then LogoImage on the result. An empty path returns the
// root itself, which the rows with path "" in kGunButton and kLevelCard use to place the very item
// they are applied to.
SceneObject* find(SceneObject& root, std::string_view path) {
    SceneObject* o = &root;
    while (o && !path.empty()) {
        size_t slash = path.find('/');
        o = o->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return o;
}

// `shared`: a table for several screens, each having only some of its widgets.
template <size_t N>
void apply(SceneObject& root, const std::array<Place, N>& places, bool shared = false) {
    for (const Place& p : places) {
        SceneObject* o = find(root, p.path);
        RectTransform* r = o ? o->getComponent<RectTransform>() : nullptr;
        if (!r) {
            // A missing object and one without a RectTransform are treated alike: either is
            // skipped and the rows after it still apply. A shared table skips without a warning.
            if (shared) continue;
            logWarning("HUD layout: no widget " + root.name() + "/" + std::string(p.path));
            continue;
        }
        r->anchorMin = p.anchorMin;
        r->anchorMax = p.anchorMax;
        // Only the position is left alone; the new anchors and pivot still change where that
        // position lands, which is how the menu's in and out positions fit the screen.
        if (!p.keepPosition) r->anchoredPosition = p.position;
        r->sizeDelta = p.size;
        r->pivot = p.pivot;
        if (Text* t = o->getComponent<Text>(); t && p.fontSize > 0) t->fontSize = p.fontSize;
    }
}

// Adds a plain coloured image only where the object has no graphic yet, so an existing one keeps
// its own colour. It accepts nullptr, which lets callers pass the result of find directly.
void backdrop(SceneObject* o, Color c) {
    if (!o || o->getComponent<Graphic>()) return;
    o->addComponent<Image>()->color = c;
}

// Colours the images that sit on the button objects themselves, not on their icons or labels. The
// touch pass runs second, so an object with both kinds of button ends up with the light,
// see-through colour.
void buttonFaces(SceneObject& o) {
    for (Button* b : o.getComponentsInChildren<Button>(true))
        if (Image* i = b->object().getComponent<Image>()) i->color = Color(0.15f, 0.2f, 0.25f, 0.85f);
    // Touch controls let the view show through.
    for (TouchButton* b : o.getComponentsInChildren<TouchButton>(true))
        if (Image* i = b->object().getComponent<Image>()) i->color = Color(0.9f, 0.9f, 0.9f, 0.35f);
}

void stretch(SceneObject& canvas) {
    if (auto* r = canvas.getComponent<RectTransform>()) {
        r->anchorMin = kStretch0;
        r->anchorMax = kStretch1;
        r->sizeDelta = {0, 0};
    }
}

// A scrolled row's width reaches its last item's right edge.
void fitRow(SceneObject* row) {
    RectTransform* r = row ? row->getComponent<RectTransform>() : nullptr;
    if (!r) return;
    // Starting at 0 gives an empty row no width. Position plus width is the right edge only
    // because the items have their pivot on the left: a 150 wide gun button at x 480 ends at 630.
    // The items' positions and sizes must be set before this runs.
    float right = 0;
    for (SceneObject* item : row->children())
        if (RectTransform* c = item->getComponent<RectTransform>())
            right = std::max(right, c->anchoredPosition.x + c->sizeDelta.x);
    r->sizeDelta.x = right;
}

// Recolours a graphic that is already there. Unlike backdrop it adds none, and unlike apply it
// says nothing when the path leads nowhere.
void paint(SceneObject& root, std::string_view path, Color c) {
    if (SceneObject* o = find(root, path))
        if (Graphic* g = o->getComponent<Graphic>()) g->color = c;
}

}  // namespace

// Lays out the menu in two stages: rectangles first, colours second. The repeated items, gun
// buttons and level cards, have their own small tables, applied with the item as root.
void layOutMenu(SceneObject& canvas) {
    stretch(canvas);
    apply(canvas, kMenu);
    if (SceneObject* row = find(canvas, "GunBottomBar/GunStrip/Content")) {
        // The row also holds SelectedGunFrame, which has its own entry in kMenu; the name test
        // keeps the gun button table off it.
        for (SceneObject* item : row->children())
            if (item->name().starts_with("GunButton")) apply(*item, kGunButton);
        fitRow(row);
    }
    if (SceneObject* row = find(canvas, "LevelScroller/Content")) {
        for (SceneObject* card : row->children()) apply(*card, kLevelCard);
        fitRow(row);
    }
    // Must come before the paints below: it gives the button images one common colour, and run
    // later it would wipe out the colour of any button painted here by name.
    buttonFaces(canvas);
    backdrop(find(canvas, "TopBar"), Color(0.06f, 0.08f, 0.11f, 0.9f));
    constexpr Color kPanel{0.08f, 0.1f, 0.14f, 0.95f};
    paint(canvas, "MainMenu/MainBackground", Color(0.12f, 0.16f, 0.2f, 1.0f));
    // Faded in to a quarter over the gun models: a tint, not a wall.
    paint(canvas, "GunSelection/GunBackground", Color(0.1f, 0.12f, 0.16f, 0.0f));
    paint(canvas, "GunSelection/GunStatsPanel", kPanel);
    paint(canvas, "ModeBackground", Color(0.1f, 0.13f, 0.18f, 1.0f));
    paint(canvas, "Logo/LogoImage", Color(0.85f, 0.3f, 0.15f, 1.0f));
    // The intro flash fades in over the logo and stays as its face.
    paint(canvas, "Logo/LogoIntro", Color(0.95f, 0.55f, 0.2f, 0.0f));
    paint(canvas, "MainBottomBar/PlayButton", Color(0.9f, 0.45f, 0.1f, 1.0f));
    paint(canvas, "WatchVideoButton", Color(0.2f, 0.55f, 0.3f, 0.95f));
    paint(canvas, "GunBottomBar/GunStrip/Content/SelectedGunFrame", Color(1.0f, 0.8f, 0.2f, 0.9f));
    for (std::string_view bar : {"GunLeftPanel/DamageBar", "GunLeftPanel/FireRateBar",
                                 "GunLeftPanel/AccuracyBar", "GunLeftPanel/RangeBar"})
        paint(canvas, bar, Color(0.3f, 0.75f, 1.0f, 1.0f));
    paint(canvas, "TopBar/Coins", Color(1.0f, 0.85f, 0.3f, 1.0f));
    for (std::string_view panel :
         {"QuitPanel", "SettingsPanel", "PrivacyPanel", "NotEnoughCoins", "CoinsAdded", "NoVideoAvailable"})
        paint(canvas, panel, kPanel);
    paint(canvas, "LoadingScreen", Color(0.02f, 0.02f, 0.03f, 1.0f));
    if (SceneObject* row = find(canvas, "LevelScroller/Content"))
        for (SceneObject* card : row->children()) {
            // The cards are coloured in a second walk, after buttonFaces, so a card that is itself
            // a button keeps this colour.
            if (Image* i = card->getComponent<Image>()) i->color = Color(0.18f, 0.22f, 0.3f, 0.95f);
            paint(*card, "Unlocked", Color(0.3f, 0.6f, 0.35f, 1.0f));
            paint(*card, "Locked", Color(0.35f, 0.35f, 0.38f, 1.0f));
            paint(*card, "Current", Color(1.0f, 0.8f, 0.2f, 1.0f));
        }
    // At alpha 0.6 the lock darkens the gun button under it without hiding it.
    if (SceneObject* row = find(canvas, "GunBottomBar/GunStrip/Content"))
        for (SceneObject* item : row->children()) paint(*item, "Lock", Color(0.05f, 0.05f, 0.08f, 0.6f));
}

// Follows the same steps as the menu with a single table. The logo, loading bar and privacy panel
// get their size and anchors here but keep the position they have.
void layOutSplash(SceneObject& canvas) {
    stretch(canvas);
    apply(canvas, kSplash);
    if (SceneObject* logo = find(canvas, "Logo"))
        if (Image* i = logo->getComponent<Image>()) i->color = Color(0.85f, 0.3f, 0.15f, 1.0f);
    if (SceneObject* panel = find(canvas, "PrivacyPanel"))
        if (Image* i = panel->getComponent<Image>()) i->color = Color(0.08f, 0.1f, 0.14f, 0.95f);
    buttonFaces(canvas);
}

// Takes two roots: hud for the controls and readouts of play, screens for panels such as pause and
// loading. kHud paths start at the first and kScreens paths at the second, so a widget moved from
// one to the other needs its table row moved too.
void layOutMissionHud(SceneObject& hud, SceneObject& screens) {
    stretch(hud);
    stretch(screens);
    apply(hud, kHud);
    apply(screens, kScreens);
    for (std::string_view name : {"LevelComplete", "LevelFailed"})
        if (SceneObject* s = find(screens, name)) {
            // Passing true keeps apply quiet about the buttons or figures that one of the two
            // screens lacks. NextButton and SkipButton have the same rectangle in this table.
            apply(*s, kResult, true);
            backdrop(s, Color(0.05f, 0.07f, 0.1f, 0.8f));
        }
    if (SceneObject* cross = find(hud, "FPSUIPanel/CrossHair"))
        for (Image* i : cross->getComponentsInChildren<Image>(true)) i->color = Color(1, 1, 1, 0.8f);
    // Pause and message panels let a little of the view through; the loading backdrop has alpha 1
    // and covers it.
    backdrop(find(screens, "PauseScreen"), Color(0.08f, 0.1f, 0.14f, 0.92f));
    backdrop(find(screens, "NoVideoAvailable"), Color(0.08f, 0.1f, 0.14f, 0.92f));
    backdrop(find(screens, "LoadingImage"), Color(0.02f, 0.02f, 0.03f, 1.0f));
    buttonFaces(hud);
    buttonFaces(screens);
}

}  // namespace salvo
