/*
 * Places and colours widgets that were built elsewhere; apart from missing backdrop images it
 * creates nothing. Constant tables map a widget's path to its anchors, offset, size and font size.
 * The two entry points stretch their canvases, run apply over the tables and then tint pictures
 * and buttons. Widgets are reached by name through find, so a table entry and the name the builder
 * gave must agree. One that is not found is skipped and the rest is still laid out.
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

// One table row. The trailing fields have defaults, so most rows stop after the size.
struct Place {
    std::string_view path;  // from the canvas, '/'-separated
    // Anchors are fractions of the parent, from {0, 0} at the bottom left to {1, 1} at the top
    // right. The position is an offset from there: {-220, 240} at the bottom right is 220 left of
    // that corner and 240 above it.
    Vec2 anchorMin, anchorMax, position, size;
    int fontSize = 0;           // texts only; 0 keeps it
    bool keepPosition = false;  // the game moves it (a panel sliding in)
};

constexpr Vec2 kStretch0{0, 0}, kStretch1{1, 1}, kCentre{0.5f, 0.5f}, kBottomRight{1, 0}, kBottomLeft{0, 0},
    kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0};

// Fills four fields of a Place: anchors over the whole parent, no offset, and a size of 0, which
// for stretched anchors means no difference from the parent's size. More fields may follow it,
// such as the font size of NoVideoAvailable/Text.
#define STRETCH                     \
    kStretch0, kStretch1, {0, 0}, { \
        0, 0                        \
    }
// Paths start at the HUD canvas. Renaming or moving a widget in the builder needs the same change
// here, or apply logs it and leaves it where it was.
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
    Place{"FPSUIPanel/CrossHair", kCentre, kCentre, {0, 0}, {56, 56}},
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

// Paths start at the screens canvas. The two level screens get only their outer frame here; their
// contents come from kResult.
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
#undef STRETCH

// Follows the path one child at a time and gives null at the first name that is missing. An empty
// path gives the root itself.
SceneObject* find(SceneObject& root, std::string_view path) {
    SceneObject* o = &root;
    while (o && !path.empty()) {
        size_t slash = path.find('/');
        // For "LoadingBar/LoadingText" the first pass looks up LoadingBar and the second
        // LoadingText. With no slash left, substr takes the whole rest, so the last name needs no
        // case of its own.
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
            // A gap is expected in a shared table, so it is not logged.
            if (shared) continue;
            logWarning("HUD layout: no widget " + root.name() + "/" + std::string(p.path));
            continue;
        }
        r->anchorMin = p.anchorMin;
        r->anchorMax = p.anchorMax;
        // The anchors and the size are still set for a widget the game moves; only its position is
        // left to the game.
        if (!p.keepPosition) r->anchoredPosition = p.position;
        r->sizeDelta = p.size;
        if (Text* t = o->getComponent<Text>(); t && p.fontSize > 0) t->fontSize = p.fontSize;
    }
}

// Takes null, so the result of find can be passed straight in. An object that already has a
// graphic keeps it and its colour, which also means a second layout adds no second image.
void backdrop(SceneObject* o, Color c) {
    if (!o || o->getComponent<Graphic>()) return;
    o->addComponent<Image>()->color = c;
}

// Plain buttons become dark and nearly opaque. The touch buttons come second, so an object that is
// both ends up with the pale, see-through colour.
void buttonFaces(SceneObject& o) {
    for (Button* b : o.getComponentsInChildren<Button>(true))
        if (Image* i = b->object().getComponent<Image>()) i->color = Color(0.15f, 0.2f, 0.25f, 0.85f);
    // Touch controls let the view show through.
    for (TouchButton* b : o.getComponentsInChildren<TouchButton>(true))
        if (Image* i = b->object().getComponent<Image>()) i->color = Color(0.9f, 0.9f, 0.9f, 0.35f);
}

// Makes the canvas fill its parent; a canvas without a RectTransform is left as it is.
void stretch(SceneObject& canvas) {
    if (auto* r = canvas.getComponent<RectTransform>()) {
        r->anchorMin = kStretch0;
        r->anchorMax = kStretch1;
        r->sizeDelta = {0, 0};
    }
}

}  // namespace

void layOutSplash(SceneObject& canvas) {
    stretch(canvas);
    apply(canvas, kSplash);
    // Unlike backdrop, this recolours an image that is already there and adds none.
    if (SceneObject* logo = find(canvas, "Logo"))
        if (Image* i = logo->getComponent<Image>()) i->color = Color(0.85f, 0.3f, 0.15f, 1.0f);
    if (SceneObject* panel = find(canvas, "PrivacyPanel"))
        if (Image* i = panel->getComponent<Image>()) i->color = Color(0.08f, 0.1f, 0.14f, 0.95f);
    buttonFaces(canvas);
}

void layOutMissionHud(SceneObject& hud, SceneObject& screens) {
    stretch(hud);
    stretch(screens);
    apply(hud, kHud);
    apply(screens, kScreens);
    // The frame of each result screen was set from kScreens above. Its contents are now laid out
    // with the screen itself as the root, so one table serves both.
    for (std::string_view name : {"LevelComplete", "LevelFailed"})
        if (SceneObject* s = find(screens, name)) {
            // Shared, because a screen may lack some of these widgets. NextButton and SkipButton
            // have the same place in the table, so a screen that shows both at once would overlap
            // them.
            apply(*s, kResult, true);
            backdrop(s, Color(0.05f, 0.07f, 0.1f, 0.8f));
        }
    if (SceneObject* cross = find(hud, "FPSUIPanel/CrossHair"))
        if (Image* i = cross->getComponent<Image>()) i->color = Color(1, 1, 1, 0.5f);
    backdrop(find(screens, "PauseScreen"), Color(0.08f, 0.1f, 0.14f, 0.92f));
    backdrop(find(screens, "NoVideoAvailable"), Color(0.08f, 0.1f, 0.14f, 0.92f));
    // Fully opaque, unlike the other backdrops, so the scene behind does not show while loading.
    backdrop(find(screens, "LoadingImage"), Color(0.02f, 0.02f, 0.03f, 1.0f));
    buttonFaces(hud);
    buttonFaces(screens);
}

}  // namespace salvo
