#pragma once
// Frame times. Game time is scaled by timeScale; real time is not. The headless driver feeds a
// fixed frame time, so "real" time is still deterministic unless the runner paces to the clock.

namespace salvo {

class Time {
  public:
    // Scaled frame time; inside a physics step it reads the fixed step.
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    // Game seconds since the engine started, and since the active scene loaded.
    double time() const { return time_; }
    double timeSinceLevelLoad() const { return timeSinceLevelLoad_; }
    // Unscaled seconds since the engine started.
    double realtimeSinceStartup() const { return realtime_; }
    long frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // A long frame never advances game time by more than this.
    float maximumDeltaTime = 1.0f / 3.0f;

  private:
    friend class Engine;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double timeSinceLevelLoad_ = 0.0;
    double realtime_ = 0.0;
    double physicsAccumulator_ = 0.0;
    long frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace salvo
