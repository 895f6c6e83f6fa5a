/*
 * Each enable schedules one delayed call by name, and the flag is read again when that call runs.
 */
#include "game/effects/auto_deactive.hpp"

namespace salvo {

AutoDeactive::AutoDeactive() {
    defineOperation("DeactivateObject", [this] { DeactivateObject(); });
}

void AutoDeactive::onEnable() {
    if (AutoDeactived) invoke("DeactivateObject", AutoDeactiveTime);
}

void AutoDeactive::DeactivateObject() {
    if (AutoDeactived) object().setActive(false);
}

}  // namespace salvo
