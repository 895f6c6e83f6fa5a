#pragma once
// The HUD navigation kit: the radar and the on-screen indicators, switched on and off.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"

namespace salvo {

class HudNavigation : public Component {
  public:
    static inline EngineLocal<Ref<HudNavigation>> instance;
    bool radarOn = true;
    bool indicatorsOn = true;

    void wake() override { instance = this; }
    void enableRadar(bool on) { radarOn = on; }
    void enableIndicators(bool on) { indicatorsOn = on; }
    // Both at once, as the mission HUD switches them.
    static void setAll(bool on) {
        if (HudNavigation* h = instance.get()) {
            h->radarOn = on;
            h->indicatorsOn = on;
        }
    }
};

}  // namespace salvo
