#pragma once
// What the device reports about itself. Headless there is no device: the values come from the
// configuration (and the `salvo` flags), with desktop defaults.
#include <string>
#include <string_view>
#include <vector>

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

    // Flags of the runner that set these values.
    static constexpr const char* kFlags[] = {"--shader-level", "--device-model", "--memory-mb"};
    // Sets one value from its flag and text; returns an error message ("" when it took).
    static std::string setFromFlag(std::string_view flag, std::string_view value, SystemInfoConfig& config);
    // Reads one "--flag=value" argument into `config`: --shader-level=N, --device-model=NAME, --memory-mb=N.
    // Returns false for an argument that is none of these; a bad value is logged and ignored
    // (the flag still counts as read).
    static bool applyFlag(std::string_view arg, SystemInfoConfig& config);
    // Applies every flag it knows and returns the arguments it did not.
    static std::vector<std::string> applyFlags(const std::vector<std::string>& args,
                                               SystemInfoConfig& config);

  private:
    SystemInfoConfig config_;
};

}  // namespace salvo
