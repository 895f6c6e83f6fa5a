#pragma once
// An arrow stuck in something. Freed when what holds it dies or goes: detached, falling, and
// tagged "Usable" so the player can pick it up.
#include "engine/component.hpp"

namespace salvo {

class StuckArrow : public Component {
  public:
    bool falling = false;
    // Detaches the arrow, gives its rigid body to gravity and makes its box collider solid.
    void release();
};

}  // namespace salvo
