/*
 * Lays the interface's object trees out into one flat list of pixel rectangles. viewUi picks the
 * enabled canvases that lie in no other canvas, sorts them and sends a Walk down each tree. Walk
 * derives an object's rectangle from its parent's in canvas units with y up, and converts it to
 * pixels with y down for the items. List order is drawing order, so itemAt searches from the back.
 * The Walk's clip is shared by the whole descent, so a scroll view has to put it back.
 */
#include "window/ui_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/hudnav/hud_navigation.hpp"
#include "kits/touch/touch_button.hpp"
#include "window/radar_view.hpp"

namespace salvo::window {

namespace {

// Canvas units, origin bottom-left.
struct Rect {
    Vec2 min, max;
};

// Multiplies the enabled groups from the object upwards: 0.5 on it and 0.8 on its parent give 0.4.
// A disabled group is skipped along with its ignoreParentGroups flag.
float groupAlpha(const SceneObject& o) {
    float a = 1;
    for (const SceneObject* p = &o; p; p = p->parent())
        for (CanvasGroup* g : p->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha();
            if (g->ignoreParentGroups) return a;
        }
    return a;
}

struct Walk {
    Engine& engine;
    UiView& view;
    float scale;  // pixels per canvas unit

    // Flips y as well as scaling: at height 540 and scale 0.5, a rectangle reaching up to 1080 has
    // its top at 540 - 540 = 0.
    PixelRect toPixels(const Rect& r) const {
        float h = static_cast<float>(view.height);
        return {r.min.x * scale, h - r.max.y * scale, r.max.x * scale, h - r.min.y * scale};
    }

    PixelRect clip{-1e9f, -1e9f, 1e9f, 1e9f};

    void add(UiItem item) {
        item.clip = clip;
        view.items.push_back(std::move(item));
    }

    // An inactive object drops its whole subtree. One without a RectTransform hands its parent's
    // rectangle and scale on unchanged.
    void object(SceneObject& o, const Rect& parent, Vec2 parentScale) {
        if (!o.activeInHierarchy()) return;
        Rect r = parent;
        Vec2 sc = parentScale;
        if (auto* t = o.getComponent<RectTransform>()) {
            Vec2 size = parent.max - parent.min;
            Vec2 a0 = parent.min + Vec2{size.x * t->anchorMin.x, size.y * t->anchorMin.y};
            Vec2 a1 = parent.min + Vec2{size.x * t->anchorMax.x, size.y * t->anchorMax.y};
            Vec3 ls = t->scale();
            sc = {parentScale.x * ls.x, parentScale.y * ls.y};
            Vec2 own = (a1 - a0) + t->sizeDelta;
            // With a parent spanning 0 to 400 at scale 1, anchors and pivot at 0.5, sizeDelta 100
            // and an offset of 20, the pivot lands at 220 and the span is 170 to 270. A local
            // scale of 2 widens it to 120 to 320.
            Vec2 pivotAt = a0 + Vec2{(a1.x - a0.x) * t->pivot.x, (a1.y - a0.y) * t->pivot.y} +
                           Vec2{t->anchoredPosition.x * parentScale.x, t->anchoredPosition.y * parentScale.y};
            // Absolute sizes keep min below max under a negative, mirroring scale; contains()
            // needs that order.
            Vec2 drawn{std::fabs(own.x * ls.x), std::fabs(own.y * ls.y)};
            // Scaled about the pivot; the children lay out in the scaled rectangle.
            r.min = pivotAt - Vec2{drawn.x * t->pivot.x, drawn.y * t->pivot.y};
            r.max = r.min + drawn;
        }
        PixelRect px = toPixels(r);
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                if (!g->isShown()) continue;
                UiItem it;
                it.object = &o;
                it.rect = px;
                it.color = g->color.withAlpha(g->visibleAlpha());
                it.catchesPointer = g->raycastTarget;
                if (auto* img = dynamic_cast<Image*>(g)) {
                    it.kind = UiItem::Kind::Image;
                    it.text = img->spriteName();
                    // A control without art says what it is.
                    if (it.text.empty() && (o.getComponent<Selectable>() || o.getComponent<TouchButton>()))
                        it.text = o.name();
                    if (img->type == Image::Type::Filled) it.fill = img->fillAmount();
                } else if (auto* txt = dynamic_cast<Text*>(g)) {
                    it.kind = UiItem::Kind::Text;
                    it.text = txt->text;
                    it.fontPixels = static_cast<float>(txt->fontSize) * scale * std::fabs(sc.y);
                }
                add(std::move(it));
            } else if (auto* s = dynamic_cast<Slider*>(c.get())) {
                UiItem it;
                it.kind = UiItem::Kind::Slider;
                it.object = &o;
                it.rect = px;
                it.fill = s->normalizedValue();
                it.color = Color(0.85f, 0.85f, 0.9f, 1.0f);
                it.catchesPointer = true;
                add(std::move(it));
            } else if (auto* b = dynamic_cast<Scrollbar*>(c.get())) {
                UiItem it;
                it.kind = UiItem::Kind::Scrollbar;
                it.object = &o;
                it.rect = px;
                it.fill = b->value();
                it.handle = std::clamp(b->size, 0.05f, 1.0f);
                it.color = Color(0.85f, 0.85f, 0.9f, 1.0f);
                it.catchesPointer = true;
                add(std::move(it));
            }
        }
        if (auto* nav = o.getComponent<HudNavigation>(); nav && nav->enabled() && nav->radarOn) {
            UiItem it;
            it.kind = UiItem::Kind::Radar;
            it.object = &o;
            it.rect = px;
            // The window's drawItem divides by this 0.55 to get the group alpha back, so the two
            // must change together.
            it.color = Color(0.05f, 0.12f, 0.08f, 0.55f * groupAlpha(o));
            if (it.color.a > 0.0f) {
                it.marks = radarMarks(engine);
                add(std::move(it));
            }
        }
        // The clip narrows only after the object's own items are added, so a scroll view's own
        // graphics keep the outer clip and its children get the intersection. Restoring it
        // afterwards leaves the following siblings unaffected.
        PixelRect outer = clip;
        if (o.getComponent<ScrollView>()) {
            // A scrolled row shows only what lies in its view.
            clip = {std::max(clip.x0, px.x0), std::max(clip.y0, px.y0), std::min(clip.x1, px.x1),
                    std::min(clip.y1, px.y1)};
        }
        for (SceneObject* child : o.children()) object(*child, r, sc);
        clip = outer;
    }
};

}  // namespace

UiView viewUi(Engine& e, int width, int height) {
    UiView v;
    v.width = width;
    v.height = height;
    std::vector<Canvas*> canvases;
    for (Canvas* c : e.findAll<Canvas>()) {
        if (!c->isActiveAndEnabled()) continue;
        // A canvas inside another draws with its parent's tree.
        bool nested = false;
        for (SceneObject* p = c->object().parent(); p && !nested; p = p->parent())
            nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(c);
    }
    // Stable, so canvases of equal order stay as findAll listed them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        // Height alone sets the scale: 540 pixels against a reference of 1080 give 0.5, and a
        // width of 960 pixels is then 1920 canvas units.
        float refH = c->referenceResolution.y > 0 ? c->referenceResolution.y : 1080.0f;
        float scale = static_cast<float>(height) / refH;
        Walk w{e, v, scale};
        Rect screen{{0, 0}, {static_cast<float>(width) / scale, static_cast<float>(height) / scale}};
        w.object(c->object(), screen, {1, 1});
    }
    return v;
}

// The result points into view.items, so it lasts only until that list changes.
const UiItem* itemAt(const UiView& view, Vec2 pixel) {
    for (auto it = view.items.rbegin(); it != view.items.rend(); ++it)
        if (it->catchesPointer && it->rect.contains(pixel) && it->clip.contains(pixel)) return &*it;
    return nullptr;
}

}  // namespace salvo::window
