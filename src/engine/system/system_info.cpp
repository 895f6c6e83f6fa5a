/*
 * Finds the SystemInfo subsystem of whichever engine is current at the call.
 */
#include "engine/system/system_info.hpp"

#include "engine/engine.hpp"

namespace salvo {

SystemInfo& SystemInfo::current() {
    return Engine::current().subsystem<SystemInfo>();
}

}  // namespace salvo
