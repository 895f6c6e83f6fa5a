#pragma once
// What the device reports about itself. Headless there is no device: the values come from the
// configuration (set by the `salvo play` device flags), with desktop defaults.
#include <string>

#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

struct SystemInfoConfig {
    int graphicsShaderLevel = 50;  // shader model × 10
    std::string deviceModel = "Desktop";
    int systemMemorySize = 16384;  // MB
    std::string operatingSystem = "Linux";
};

class SystemInfo : public Subsystem {
  public:
    explicit SystemInfo(Engine&) {}
    // The current engine's information (engine.subsystem<SystemInfo>()).
    static SystemInfo& current();

    int graphicsShaderLevel() const { return config_.graphicsShaderLevel; }
    const std::string& deviceModel() const { return config_.deviceModel; }
    int systemMemorySize() const { return config_.systemMemorySize; }
    const std::string& operatingSystem() const { return config_.operatingSystem; }
    const SystemInfoConfig& config() const { return config_; }
    void configure(SystemInfoConfig c) { config_ = std::move(c); }


  private:
    SystemInfoConfig config_;
};

}  // namespace salvo
