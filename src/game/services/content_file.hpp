#pragma once
// Reads a JSON content file by resource path ("ScriptableObject/Ads_Settings" is
// <root>/ScriptableObject/Ads_Settings.json). The root is $SALVO_CONTENT, else the source tree's
// content/ folder. Stands in until the engine has its own resource loading.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace salvo {

std::filesystem::path contentRoot();
// The file a resource path names; nothing when the path is empty, absolute or leaves the root.
std::optional<std::filesystem::path> resolveContentPath(std::string_view resourcePath);
// The parsed file; nothing, with a log line, when it is refused, missing or not valid JSON.
std::optional<nlohmann::json> loadContentJson(std::string_view resourcePath);

}  // namespace salvo
