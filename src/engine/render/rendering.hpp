#pragma once
// The render pass: after the late frame step, every enabled camera on an active object "renders"
// in depth order, and runs its post-processing layer. Created by the first camera that wakes.
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

class Rendering : public Subsystem {
  public:
    explicit Rendering(Engine& e) : engine_(e) {}
    void afterLateFrameStep() override;
    long framesRendered() const { return frames_; }

  private:
    Engine& engine_;
    long frames_ = 0;
};

}  // namespace salvo
