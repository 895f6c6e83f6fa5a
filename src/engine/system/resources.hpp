#pragma once
// Settings assets loaded by resource path ("ScriptableObject/Ads_Settings" is the file
// <root>/ScriptableObject/Ads_Settings.json), under the content root and through the path check of
// engine/content_path.hpp; a refused path is logged.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content_path.hpp"

namespace salvo::Resources {

using salvo::contentRoot;
using salvo::contentRootFor;

// The file behind a resource path under `root` (the path itself, or with ".json" or ".txt"
// appended, in that order); nothing when it is refused or there is no such file.
std::optional<std::filesystem::path> resolve(std::string_view resourcePath,
                                             const std::filesystem::path& root = contentRoot());

// The file's text; nothing, with a log line, when it is refused, missing or unreadable.
std::optional<std::string> loadText(std::string_view resourcePath,
                                    const std::filesystem::path& root = contentRoot());

// Loads an asset through `parse` (text to asset; nothing when the text is bad). A bad asset is
// logged with its path.
template <class T>
std::optional<T> load(std::string_view resourcePath,
                      const std::function<std::optional<T>(const std::string&)>& parse,
                      const std::filesystem::path& root = contentRoot());

void logBadAsset(std::string_view resourcePath);

template <class T>
std::optional<T> load(std::string_view resourcePath,
                      const std::function<std::optional<T>(const std::string&)>& parse,
                      const std::filesystem::path& root) {
    auto text = loadText(resourcePath, root);
    if (!text) return std::nullopt;
    auto v = parse(*text);
    if (!v) logBadAsset(resourcePath);
    return v;
}

}  // namespace salvo::Resources
