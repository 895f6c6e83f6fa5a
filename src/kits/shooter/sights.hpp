#pragma once
// The sights component: zooms while the zoom input is held, telling the mission controller, and
// keeps the look control's working factor at the chosen sensitivity times the zoom factor (1 when
// not zoomed) every frame, so a changed sensitivity applies at once, zoomed or not.
#include "engine/component.hpp"

namespace salvo {

class WeaponInventory;

class Sights : public Component {
  public:
    float normalFov = 60.0f;
    bool zoomed = false;
    // True while the current weapon reloads (the zoom waits for it).
    bool reloading = false;

    // The sights of the player's weapon object (through the main camera's rig), or nullptr.
    static Sights* forPlayer(Engine& engine);

    void frameStep() override;
    void zoomOn();
    void zoomOff();

  private:
    void applySensitivity();
    float zoomFactor_ = 1.0f;  // the current weapon's zoom sensitivity while zoomed
};

}  // namespace salvo
