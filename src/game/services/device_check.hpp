#pragma once
// Classifies the device as low-end or not once, before its first frame. The result is kept by the
// engine, not by the component, so the menu and every later mission read the last check's answer
// after the check's scene is gone; before any check has run a reader sees "not low-end".
#include <string_view>

#include "engine/component.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;
class SystemInfo;

// The answer of the most recently started device check, for the whole run of the engine.
class DeviceCheckResult : public Subsystem {
  public:
    DeviceCheckResult() = default;
    explicit DeviceCheckResult(Engine&) {}
    bool lowDevice = false;
    bool checked = false;
};

class DeviceCheck : public Component {
  public:
    static constexpr int kLowShaderLevel = 40;  // this level or lower is low-end
    static constexpr int kLowMemoryMb = 2000;   // below this is low-end
    static constexpr std::string_view kLowModels[] = {"samsung SM-G610F", "HUAWEI MRD-LX1F"};

    bool lowDevice = false;

    // The last check's answer in the current engine (not low-end when none ran, or no engine runs).
    static const DeviceCheckResult& Instance();
    static bool isLowDevice();

    void start() override;
    // The four tests, in order: shader level, the two models (exact), memory.
    static bool isLowEnd(const SystemInfo& info);
};

}  // namespace salvo
