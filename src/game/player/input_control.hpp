#pragma once
// Turns the touch-control kit's named inputs into the per-frame input record the shooter kit reads.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/vec.hpp"
#include "kits/shooter/player_input.hpp"

namespace salvo {

class PlayerController;

class InputControl : public Component, public PlayerInputRecord {
  public:
    static inline EngineLocal<Ref<InputControl>> instance;
    static inline EngineLocal<float> tempX;
    static inline EngineLocal<float> tempY;

    Ref<PlayerController> FPSPlayerComponent;

    InputControl();
    void start() override;
    void frameStep() override;

    void FireButtonPress();
    void FireButtonUnPressed();
    float AccelerateInput(float input) const;
    Vec2 radialDeadzone(Vec2 v) const;
};

}  // namespace salvo
