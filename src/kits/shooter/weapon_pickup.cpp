#include "kits/shooter/weapon_pickup.hpp"

#include "engine/engine.hpp"
#include "kits/shooter/mission_link.hpp"

namespace salvo {

void WeaponPickup::frameStep() {
    MissionLink* m = MissionLink::current();
    if (m && m->missionCompleted()) engine().destroy(object());
}

void WeaponPickup::DestroyWeapon(float waitTime) {
    startRoutine(destroyAfter(waitTime));
}

Routine WeaponPickup::destroyAfter(float waitTime) {
    co_await WaitSeconds{waitTime};
    engine().destroy(object());
}

}  // namespace salvo
