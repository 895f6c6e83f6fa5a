/*
 * Registers a holder that wakes while none is registered; a different one destroys its own object.
 */
#include "game/progress/data_manager.hpp"

#include "engine/engine.hpp"

namespace salvo {

void DataManager::wake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        engine().destroy(object());
    }
    engine().keepAcrossLoads(object());
}

}  // namespace salvo
