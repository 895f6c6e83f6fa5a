#pragma once
// The user-interface canvases laid out on a screen of a given size: one item per shown graphic,
// slider and scrollbar, in drawing order (canvases by sorting order, then the tree depth-first),
// with its rectangle in pixels (origin top-left) and the colour the player sees; the radar where
// the HUD's radar panel is, while it is on. Knows no drawing
// library, so it is checked headless.
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/ref.hpp"
#include "engine/vec.hpp"

namespace salvo {
class Engine;
class SceneObject;
}  // namespace salvo

namespace salvo::window {

struct PixelRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
    bool contains(Vec2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

struct UiItem {
    enum class Kind { Image, Text, Slider, Scrollbar, Radar };
    Kind kind = Kind::Image;
    ObjectRef object;
    PixelRect rect;
    Color color;                  // alpha already includes the canvas groups
    std::string text;             // a text's words, or an image's sprite name
    float fontPixels = 0;         // texts
    float fill = 1;               // filled images; a slider's or scrollbar's value (0..1)
    float handle = 0;             // a scrollbar's handle size (0..1)
    std::vector<Vec2> marks;      // the radar's enemies (see radar_view.hpp)
    bool catchesPointer = false;  // a raycast target, or a widget a pointer operates
    // Drawn and touched only inside this rectangle (a scrolled row's view); empty: nowhere.
    PixelRect clip{-1e9f, -1e9f, 1e9f, 1e9f};
};

struct UiView {
    int width = 0, height = 0;
    std::vector<UiItem> items;
};

UiView viewUi(Engine& engine, int width, int height);

// The topmost item under a pixel that catches a pointer, or null.
const UiItem* itemAt(const UiView& view, Vec2 pixel);

}  // namespace salvo::window
