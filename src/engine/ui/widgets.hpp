#pragma once
// User-interface widgets: components on scene objects. Headless, nothing is drawn, but every
// value a player would see is kept exact and readable (shown, where, how transparent, which text).
#include <memory>
#include <string>

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/notification.hpp"
#include "engine/ref.hpp"
#include "engine/vec.hpp"

namespace salvo {

// A rectangle laid out in its canvas: anchored position and size in canvas units. Its scale is
// the object's local scale, so scale tweens work alike on widgets and scene objects.
class RectTransform : public Component {
  public:
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Vec3 scale() const { return transform().localScale(); }
    void setScale(Vec3 s) { transform().setLocalScale(s); }
};

// The root of a user-interface tree. A disabled canvas shows nothing and takes no touches.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // The screen size its layout is made for, in canvas units. A screen of another size scales the
    // canvas by its height and stretches its width, so anchored widgets keep their corners.
    Vec2 referenceResolution{1920, 1080};
};

// Fades and locks a whole subtree.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk: groups above this one do not apply to its subtree.
    bool ignoreParentGroups = false;

  private:
    float alpha_ = 1.0f;
};

struct Sprite {
    std::string name;
    static std::shared_ptr<const Sprite> make(std::string n) {
        return std::make_shared<const Sprite>(Sprite{std::move(n)});
    }
};
using SpriteRef = std::shared_ptr<const Sprite>;

// Something drawn: a colour and whether it catches touches.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    // Alpha as the player sees it: colour alpha times every applying canvas group's alpha.
    float visibleAlpha() const;
    // On screen: active, enabled, under no disabled canvas, and not fully transparent.
    bool isShown() const;
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    SpriteRef sprite;
    Type type = Type::Simple;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // clamped to 0..1
    const std::string& spriteName() const;

  private:
    float fillAmount_ = 1.0f;
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
};

// Base of the widgets a touch can operate.
class Selectable : public Component {
  public:
    bool interactable = true;
    // Would a touch reach it now: active in the scene, enabled, interactable, under no canvas
    // group that is not interactable or lets touches through, and under no disabled canvas.
    bool acceptsInput() const;
    // Interactable once canvas groups above it are taken into account.
    bool isInteractable() const;
};

class Button : public Selectable {
  public:
    Button();
    SceneEvent<> onClick;
    // Binds a named operation of a component (a scene binding).
    void bindOperation(Component& target, std::string operation);
    // Presses the button as a touch would: raises onClick only when acceptsInput(). Returns
    // whether it clicked. Bots and tests press buttons only this way.
    bool press();
    int clickCount() const { return clicks_; }

  private:
    int clicks_ = 0;
};

class Slider : public Selectable {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped into the range (rounded when wholeNumbers); raises onValueChanged when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // A drag of the handle to a value, as a touch would: only when acceptsInput().
    bool drag(float v);

  private:
    float clampValue(float v) const;
    float value_ = 0.0f;
};

class Scrollbar : public Selectable {
  public:
    float size = 0.2f;
    SceneEvent<float> onValueChanged;
    float value() const { return value_; }
    void setValue(float v);  // clamped to 0..1
    void setValueWithoutNotify(float v);

  private:
    float value_ = 0.0f;
};

// A row scrolled sideways by a scrollbar: value 0 shows the content's left end at the view's left
// edge, 1 its right end at the view's right edge. The view's width is its own size; the content is
// anchored at the view's left with its pivot on its left edge. Content narrower than the view stays.
class ScrollView : public Component {
  public:
    Ref<Scrollbar> scrollbar;
    Ref<RectTransform> content;
    void lateFrameStep() override;
};

}  // namespace salvo
