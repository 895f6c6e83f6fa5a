#pragma once
// The render pass: after the late frame step, every enabled camera on an active object "renders"
// in depth order, and runs its post-processing layer. Created by the first camera that wakes.
#include <vector>

#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Camera;
class Engine;

class Rendering : public Subsystem {
  public:
    explicit Rendering(Engine&) {}
    void afterLateFrameStep() override;
    long framesRendered() const { return frames_; }
    // Cameras join when they wake.
    void add(Camera& c);
    // The first camera to wake that is enabled, on an active object tagged "MainCamera" and not
    // being destroyed; null when there is none.
    Camera* mainCamera() const;

  private:
    long frames_ = 0;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Camera*> drawing_;  // reused by each frame's pass
    std::vector<Ref<Camera>> drawingRefs_;
};

}  // namespace salvo
