#include "engine/system/system_info.hpp"

#include <charconv>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo {
namespace {

bool readInt(std::string_view text, int lo, int hi, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

SystemInfo& SystemInfo::current() {
    return Engine::current().subsystem<SystemInfo>();
}

std::string SystemInfo::setFromFlag(std::string_view flag, std::string_view v, SystemInfoConfig& config) {
    if (flag == "--shader-level") {
        if (!readInt(v, 0, 1000, config.graphicsShaderLevel))
            return "--shader-level wants a whole number 0..1000, not '" + std::string(v) + "'";
        return "";
    }
    if (flag == "--memory-mb") {
        if (!readInt(v, 0, 1 << 30, config.systemMemorySize))
            return "--memory-mb wants a whole number of megabytes, not '" + std::string(v) + "'";
        return "";
    }
    if (flag == "--device-model") {
        config.deviceModel = std::string(v);
        return "";
    }
    return "unknown system flag " + std::string(flag);
}

bool SystemInfo::applyFlag(std::string_view arg, SystemInfoConfig& config) {
    for (std::string_view flag : kFlags) {
        if (!arg.starts_with(flag) || arg.size() <= flag.size() || arg[flag.size()] != '=') continue;
        std::string err = setFromFlag(flag, arg.substr(flag.size() + 1), config);
        if (!err.empty()) logWarning(err);
        return true;
    }
    return false;
}

std::vector<std::string> SystemInfo::applyFlags(const std::vector<std::string>& args,
                                                SystemInfoConfig& config) {
    std::vector<std::string> rest;
    for (auto& a : args)
        if (!applyFlag(a, config)) rest.push_back(a);
    return rest;
}

}  // namespace salvo
