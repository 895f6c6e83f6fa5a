#pragma once
// Keeps its object facing the helicopter.
#include "engine/component.hpp"

namespace salvo {

class rotateToHeli : public Component {
  public:
    ObjectRef heli;
    void frameStep() override {
        if (SceneObject* h = heli.get()) transform().lookAt(h->transform().position());
    }
};

}  // namespace salvo
