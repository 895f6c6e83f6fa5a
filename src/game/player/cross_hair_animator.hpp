#pragma once
// The crosshair's four arms: opened while the player walks, closed when the player stands.
// The footstep component calls it on each change.
#include "engine/component.hpp"
#include "engine/ui/widgets.hpp"
#include "kits/shooter/footsteps.hpp"

namespace salvo {

class CrossHairAnimator : public Component, public CrosshairTarget {
  public:
    static constexpr float kOpen = 55.0f;
    static constexpr float kClosed = 33.0f;
    static constexpr float kSeconds = 0.2f;

    Ref<RectTransform> up, down, left, right;  // authored: the arms

    void AnimateIN() override;
    void AnimateOUT() override;

  private:
    void spreadTo(float offset);
};

}  // namespace salvo
