/*
 * Turns pointer input into per-frame state and drag callbacks. Input collects in pending fields,
 * and beforeFrame() takes it over, derives movement and button edges and then notifies the
 * handlers on the picked object. The button and axis queries read the state taken over there.
 */
#include "engine/system/pointer.hpp"

#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"

namespace salvo {

Pointer& Pointer::current() {
    return Engine::current().subsystem<Pointer>();
}

void Pointer::setButton(int button, bool down) {
    if (button < 0 || button >= kButtons) {
        logWarning("Pointer button " + std::to_string(button) + " does not exist");
        return;
    }
    pendingDown_[button] = down;
}

bool Pointer::getButtonDown(int b) const {
    return b >= 0 && b < kButtons && wentDown_[b];
}
bool Pointer::getButtonUp(int b) const {
    return b >= 0 && b < kButtons && wentUp_[b];
}
bool Pointer::getButton(int b) const {
    return b >= 0 && b < kButtons && down_[b];
}

float Pointer::axis(std::string_view name) {
    if (name == "Mouse X") return delta_.x * axisSensitivity;
    if (name == "Mouse Y") return delta_.y * axisSensitivity;
    if (name == "Mouse ScrollWheel") return scroll_;
    // insert() reports whether the name is new, so an unknown axis asked for every frame is logged
    // once.
    if (warned_.insert(std::string(name)).second)
        logWarning("Pointer axis '" + std::string(name) + "' does not exist");
    return 0.0f;
}

SceneObject* Pointer::pick() const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    ViewRay ray = cam->screenPointToRay(position_);
    auto hit = engine_.subsystem<PhysicsWorld>().raycast(
        ray.origin, ray.direction, cam->farClipPlane - cam->nearClipPlane, dragLayerMask);
    if (!hit || !hit->collider) return nullptr;
    return &hit->collider->object();
}

template <class Fn>
void Pointer::notify(SceneObject& target, Fn fn) {
    // References are gathered first because a handler may destroy components or change the list;
    // each is checked again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : target.components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || c->isDestroyPending()) continue;
        if (auto* h = dynamic_cast<PointerDragHandler*>(c)) fn(*h);
    }
}

void Pointer::beforeFrame() {
    // Computed before position_ is replaced: moving from x 10 to x 14 gives 4.
    delta_ = pending_ - position_;
    position_ = pending_;
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
    for (int b = 0; b < kButtons; ++b) {
        // Compares with the previous frame's down_, so both edges must be worked out before it is
        // updated.
        wentDown_[b] = pendingDown_[b] && !down_[b];
        wentUp_[b] = !pendingDown_[b] && down_[b];
        down_[b] = pendingDown_[b];
    }
    if (wentDown_[0]) {
        // Picked only at the press, so the drag stays with this object even when the pointer
        // leaves it.
        dragTarget_ = pick();
        if (SceneObject* t = dragTarget_.get()) notify(*t, [](PointerDragHandler& h) { h.onPointerDown(); });
    }
    // Also true in the frame of the press, so onPointerDrag() follows onPointerDown() at once.
    if (down_[0]) {
        if (SceneObject* t = dragTarget_.get()) notify(*t, [](PointerDragHandler& h) { h.onPointerDrag(); });
    }
    if (wentUp_[0]) {
        if (SceneObject* t = dragTarget_.get()) notify(*t, [](PointerDragHandler& h) { h.onPointerUp(); });
        dragTarget_.reset();
    }
}

}  // namespace salvo
