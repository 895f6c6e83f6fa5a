#pragma once
// Automatic fire: holds the fire input while the gun's ray rests on a living enemy or an intact
// barrel, and outlines the living enemy under that ray.
#include "engine/component.hpp"

namespace salvo {

class AutoFire : public Component {
  public:
    static inline Ref<AutoFire> instance;
    bool isautoFire = false;

    void onEnable() override { instance = this; }
};

}  // namespace salvo
