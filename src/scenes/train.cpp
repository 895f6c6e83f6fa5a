/*
 * Moves the object towards one path point at a time, at a speed independent of the frame rate.
 */
#include "scenes/train.hpp"

#include "engine/engine.hpp"

namespace salvo {

void Train::frameStep() {
    if (path.size() < 2) return;
    float dt = engine().time().deltaTime();
    if (waited_ > 0) {
        waited_ -= dt;
        return;
    }
    Vec3 pos = transform().position();
    Vec3 target = path[next_];
    Vec3 step = moveTowards(pos, target, speed * dt);
    transform().setPosition(step);
    if (distance(step, target) > 1e-3f) return;
    // With three points and direction 1, next_ == 2 is the end; looping flips direction_ to -1 and
    // makes next_ 1.
    bool atEnd = (direction_ > 0 && next_ + 1 == path.size()) || (direction_ < 0 && next_ == 0);
    if (!atEnd) {
        next_ = static_cast<size_t>(static_cast<int>(next_) + direction_);
        return;
    }
    waited_ = pause;
    if (loop) {
        direction_ = -direction_;
        next_ = static_cast<size_t>(static_cast<int>(next_) + direction_);
    }
}

}  // namespace salvo
