#pragma once
// Small builders the scene builders share for user-interface objects.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo::scene_widgets {

// An object with a rectangle at `pos` in its canvas.
inline SceneObject& widget(Engine& e, const std::string& name, SceneObject* parent, Vec2 pos = {}) {
    SceneObject& o = e.createObject(name, parent);
    o.addComponent<RectTransform>()->anchoredPosition = pos;
    return o;
}

inline Text* label(Engine& e, const std::string& name, SceneObject* parent, const std::string& text = "") {
    auto* t = widget(e, name, parent).addComponent<Text>();
    t->text = text;
    return t;
}

}  // namespace salvo::scene_widgets
