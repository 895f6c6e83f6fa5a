#pragma once
// A pickup that can be told to remove itself after a while: what a dead enemy's drop starts on
// the pickup it leaves.
namespace salvo {

class TimedPickup {
  public:
    virtual ~TimedPickup() = default;
    // Removes the pickup once `seconds` of game time have passed.
    virtual void startTimedRemoval(float seconds) = 0;
};

}  // namespace salvo
