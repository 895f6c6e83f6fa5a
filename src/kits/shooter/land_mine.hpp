#pragma once
// A land mine: goes off when something that moves touches its trigger, hurting the player and
// setting off explosives within its radius, once. Its blast is no player's shot, and a body of
// several parts takes it once.
#include "engine/component.hpp"

namespace salvo {

class LandMine : public Component {
  public:
    float radius = 4.0f;
    float damage = 150.0f;
    bool exploded = false;
    void onTriggerEnter(Collider& other) override;
    void explode();
};

}  // namespace salvo
