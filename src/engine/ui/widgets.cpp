/*
 * Works out what a player could see and touch by walking from a widget's object up through its
 * parents, once for canvas groups and once for canvases. Nothing is cached here, so a changed
 * group counts at the next question. Presses and drags pass acceptsInput first; setValue does not
 * ask it.
 */
#include "engine/ui/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/scalar.hpp"

namespace salvo {
namespace {

// NaN becomes the lower end; stored, it would never equal itself and setValue would raise its
// event on every call.
float clampNumber(float v, float lo, float hi) {
    return std::isnan(v) ? lo : scalar::clamp(v, lo, hi);
}

// The object's components of type T, as getComponents lists them, until `fn` returns false;
// without the list: the HUD asks this of its graphics every frame.
template <class T, class Fn>
bool eachComponent(const SceneObject& o, Fn fn) {
    for (const auto& c : o.components())
        if (!c->isDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (!fn(*t)) return false;
    // Also true when no live T exists, so false only means that fn stopped the walk.
    return true;
}

// Canvas groups that apply to `o`: from the object itself upwards, stopping after a group that
// ignores its parents.
template <class Fn>
void forEachGroup(const SceneObject& o, Fn fn) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        bool goOn = eachComponent<CanvasGroup>(*p, [&](CanvasGroup& g) {
            // A disabled group is passed over whole: its ignoreParentGroups does not end the walk
            // either.
            if (!g.enabled()) return true;
            return fn(g) && !g.ignoreParentGroups;
        });
        if (!goOn) return;
    }
}

bool underDisabledCanvas(const SceneObject& o) {
    // False from eachComponent means a disabled canvas was found; an object under no canvas at all
    // is not held back.
    for (const SceneObject* p = &o; p; p = p->parent())
        if (!eachComponent<Canvas>(*p, [](Canvas& c) { return c.enabled(); })) return true;
    return false;
}

}  // namespace

void CanvasGroup::setAlpha(float a) {
    alpha_ = clampNumber(a, 0, 1);
}

float Graphic::visibleAlpha() const {
    // Only the product is clamped: colour alpha 1.2 under a group at 0.5 gives 0.6, not 0.5.
    float a = color.a;
    forEachGroup(object(), [&](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return clampNumber(a, 0, 1);  // overshooting eases may push colour alpha out of range
}

bool Graphic::isShown() const {
    return isActiveAndEnabled() && !isDestroyPending() && !underDisabledCanvas(object()) &&
           visibleAlpha() > 0.0f;
}

void Image::setFillAmount(float f) {
    fillAmount_ = clampNumber(f, 0, 1);
}

const std::string& Image::spriteName() const {
    static const std::string none;
    return sprite ? sprite->name : none;
}

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    bool ok = true;
    forEachGroup(object(), [&](CanvasGroup& g) {
        if (!g.interactable) ok = false;
        return ok;
    });
    return ok;
}

bool Selectable::acceptsInput() const {
    if (!isActiveAndEnabled() || isDestroyPending() || !isInteractable()) return false;
    if (underDisabledCanvas(object())) return false;
    bool reachable = true;
    forEachGroup(object(), [&](CanvasGroup& g) {
        if (!g.blocksRaycasts) reachable = false;
        return reachable;
    });
    return reachable;
}

Button::Button() {
    defineOperation("Press", [this] { press(); });
}

void Button::bindOperation(Component& target, std::string operation) {
    onClick.bind(target, [&target, op = std::move(operation)] { target.call(op); });
}

bool Button::press() {
    if (!acceptsInput()) return false;
    // Counted before the event, so a listener reading clickCount() already sees this press.
    ++clicks_;
    onClick.invoke();
    return true;
}

float Slider::clampValue(float v) const {
    // Ends given in the wrong order still make a range: minValue 10, maxValue 0 and v 12 give 10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = clampNumber(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float nv = clampValue(v);
    if (nv == value_) return;
    // Stored before the event, so listeners read the new value, and one that sets it again stops
    // at the test above.
    value_ = nv;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
}

float Slider::normalizedValue() const {
    return scalar::inverseLerp(minValue, maxValue, value_);
}

bool Slider::drag(float v) {
    if (!acceptsInput()) return false;
    setValue(v);
    return true;
}

void Scrollbar::setValue(float v) {
    float nv = clampNumber(v, 0, 1);
    if (nv == value_) return;
    value_ = nv;
    onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = clampNumber(v, 0, 1);
}

void ScrollView::lateFrameStep() {
    Scrollbar* bar = scrollbar.get();
    RectTransform* row = content.get();
    RectTransform* view = object().getComponent<RectTransform>();
    if (!bar || !row || !view) return;
    // Content 500 wide in a view of 300 overhangs by 200, so a bar value of 0.5 puts x at -100.
    float overhang = std::max(0.0f, row->sizeDelta.x - view->sizeDelta.x);
    row->anchoredPosition.x = -bar->value() * overhang;
}

}  // namespace salvo
