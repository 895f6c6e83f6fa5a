#include "game/player/cross_hair_animator.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"

namespace salvo {

void CrossHairAnimator::AnimateIN() {
    spreadTo(kOpen);
}

void CrossHairAnimator::AnimateOUT() {
    spreadTo(kClosed);
}

void CrossHairAnimator::spreadTo(float offset) {
    // A new spread does not stop the one under way; the later tween wins.
    // Each spread is discarded when done, whatever the engine-wide default: nothing replays one,
    // and a mission takes thousands of steps.
    Tweens& tweens = engine().subsystem<Tweens>();
    if (RectTransform* r = left.get()) tweens.anchorPosX(*r, -offset, kSeconds).setAutoKill(true);
    if (RectTransform* r = right.get()) tweens.anchorPosX(*r, offset, kSeconds).setAutoKill(true);
    if (RectTransform* r = up.get()) tweens.anchorPosY(*r, offset, kSeconds).setAutoKill(true);
    if (RectTransform* r = down.get()) tweens.anchorPosY(*r, -offset, kSeconds).setAutoKill(true);
}

}  // namespace salvo
