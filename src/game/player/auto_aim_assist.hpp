#pragma once
// Aim assist: pulls the view towards an enemy's chest marker while the view ray rests near it.
#include "engine/component.hpp"

namespace salvo {

class AutoAimAssist : public Component {
  public:
    static inline Ref<AutoAimAssist> Instance;
    bool updateAim = true;

    void wake() override { Instance = this; }
    void start() override { updateAim = true; }
};

}  // namespace salvo
