/*
 * Waits in a routine and then destroys the object; enabling it again after a disable restarts the
 * full wait.
 */
#include "kits/shooter/body_remover.hpp"

#include "engine/engine.hpp"

namespace salvo {

void BodyRemover::onEnable() {
    startRoutine(removeLater());
}

void BodyRemover::onDisable() {
    stopAllRoutines();
}

Routine BodyRemover::removeLater() {
    co_await WaitSeconds{bodyStayTime};
    engine().destroy(object());
}

}  // namespace salvo
