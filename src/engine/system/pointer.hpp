#pragma once
// The engine's own pointer (mouse or first touch), apart from the touch-control kit. Tests, bots
// and the runner inject moves and button changes; they take effect at the start of the next frame
// (the subsystem's beforeFrame), so every component of a frame sees the same pointer.
//
// Drags on colliders: when the primary button goes down, the ray through the pointer seen by the
// main camera picks the nearest collider. Its object's enabled PointerDragHandler components get
// onPointerDown, then onPointerDrag in every frame the button stays held (the down frame
// included), and onPointerUp in the frame it is released. All of this happens in beforeFrame.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/ref.hpp"
#include "engine/subsystem.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Engine;
class SceneObject;

// Mixed into a component that reacts to drags on its object's collider.
class PointerDragHandler {
  public:
    virtual ~PointerDragHandler() = default;
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
};

class Pointer : public Subsystem {
  public:
    explicit Pointer(Engine& e) : engine_(e) {}
    static Pointer& current();

    static constexpr int kButtons = 3;

    // ---- injection (applied at the next frame's start) ----
    void moveTo(Vec2 pixels) { pending_ = pixels; }
    void moveBy(Vec2 pixels) { pending_ = pending_ + pixels; }
    void setButton(int button, bool down);
    void press(int button = 0) { setButton(button, true); }
    void release(int button = 0) { setButton(button, false); }
    void scroll(float amount) { pendingScroll_ += amount; }
    // What the next frame will take (a recording of the run reads it before the frame).
    Vec2 pendingPosition() const { return pending_; }
    bool pendingButton(int button) const { return button >= 0 && button < kButtons && pendingDown_[button]; }
    float pendingScroll() const { return pendingScroll_; }

    // ---- this frame ----
    bool getButtonDown(int button = 0) const;  // went down this frame
    bool getButtonUp(int button = 0) const;    // went up this frame
    bool getButton(int button = 0) const;      // held
    Vec2 position() const { return position_; }
    Vec2 delta() const { return delta_; }
    // "Mouse X" and "Mouse Y": the frame's movement in pixels × axisSensitivity; "Mouse
    // ScrollWheel": the frame's scroll. Any other name reads 0, with a warning once per name.
    float axis(std::string_view name);
    float axisSensitivity = 0.1f;

    // The object a drag started on, while the primary button is held.
    SceneObject* dragTarget() const { return dragTarget_.get(); }
    // Layers the drag pick sees.
    uint32_t dragLayerMask = 0xFFFFFFFFu & ~(1u << 2);

    void beforeFrame() override;

  private:
    SceneObject* pick() const;
    template <class Fn>
    void notify(SceneObject& target, Fn fn);

    Engine& engine_;
    Vec2 pending_, position_, delta_;
    float pendingScroll_ = 0, scroll_ = 0;
    std::array<bool, kButtons> pendingDown_{}, down_{}, wentDown_{}, wentUp_{};
    Ref<SceneObject> dragTarget_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace salvo
