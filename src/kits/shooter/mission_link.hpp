#pragma once
// What the adapted kit components call on the mission controller. The mission controller
// implements it and registers itself when enabled; with no live controller the kit calls nothing.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"

namespace salvo {

// current() is the live mission controller, or nullptr; registerLink(self, link) registers it.
class MissionLink : public LiveLink<MissionLink> {
  public:
    virtual ~MissionLink() = default;

    virtual bool missionCompleted() const = 0;
    virtual bool missionFailed() const = 0;
    virtual void setMissionFailed() = 0;
    virtual void PreLevelFailedFunction() = 0;
    virtual void LevelCompleteFunction() = 0;
    virtual void LevelFailedFunction() = 0;
    // The headshot rule: one more headshot, then the banner.
    virtual void countHeadShot() = 0;
    virtual void ShowReloadImage(bool canShow) = 0;
    virtual void ZoomToggle(bool state) = 0;
    virtual void GrenadButtonPressed() = 0;
    // A grenade picked up from the ground: one more to throw.
    virtual void GrenadePicked() = 0;
    // Grenades the player may still throw.
    virtual int grenadesLeft() const = 0;
};

}  // namespace salvo
