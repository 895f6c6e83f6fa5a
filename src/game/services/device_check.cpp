/*
 * Tests the device when the component starts and copies the verdict into an engine subsystem, from
 * which the static readers take it.
 */
#include "game/services/device_check.hpp"

#include "engine/engine.hpp"
#include "engine/system/system_info.hpp"

namespace salvo {

const DeviceCheckResult& DeviceCheck::Instance() {
    // Gives the returned reference something to point at when no engine runs; both of its flags
    // are false.
    static const DeviceCheckResult kNone;
    if (!Engine::hasCurrent()) return kNone;
    return Engine::current().subsystem<DeviceCheckResult>();
}

bool DeviceCheck::isLowDevice() {
    return Instance().lowDevice;
}

bool DeviceCheck::isLowEnd(const SystemInfo& info) {
    if (info.graphicsShaderLevel() <= kLowShaderLevel) return true;
    for (std::string_view model : kLowModels)
        if (info.deviceModel() == model) return true;
    // Strictly below: exactly 2000 is not low-end, whereas a shader level of exactly 40 is.
    return info.systemMemorySize() < kLowMemoryMb;
}

void DeviceCheck::start() {
    lowDevice = isLowEnd(engine().subsystem<SystemInfo>());
    DeviceCheckResult& r = engine().subsystem<DeviceCheckResult>();
    r.lowDevice = lowDevice;
    r.checked = true;
}

}  // namespace salvo
