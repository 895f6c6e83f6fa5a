#pragma once
// The kill volume under the map: a living enemy that falls in loses 400 health.
#include "engine/component.hpp"

namespace salvo {

class LowerPlaneKiller : public Component {
  public:
    static constexpr int kFallDamage = 400;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace salvo
