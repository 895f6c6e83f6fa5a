#pragma once
// An engine subsystem that takes part in the frame (physics, navigation, animation, tweens, input).
// Hooks are called in the order the subsystems were created.

namespace salvo {

class Engine;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Before any step of the frame: input sources feed their state here.
    virtual void beforeFrame() {}
    // One fixed step of simulation, after the components' physics steps.
    virtual void physicsStep(float /*fixedDelta*/) {}
    // After the frame steps, routines and delayed calls; before the late frame step.
    virtual void afterFrameStep() {}
    // After the late frame step.
    virtual void afterLateFrameStep() {}
    // After the new scene's objects have woken (for example, to bake its navigation mesh).
    virtual void sceneLoaded() {}
};

}  // namespace salvo
