#include "engine/system/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/content_path.hpp"
#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace salvo::Resources {
namespace {

void refuse(std::string_view path, std::string_view why) {
    logWarning("Resource path '" + std::string(path) + "' refused: " + std::string(why));
}

}  // namespace

std::optional<fs::path> resolve(std::string_view resourcePath, const fs::path& root) {
    for (const char* ext : {"", ".json", ".txt"}) {
        ContentPath p = checkContentPath(std::string(resourcePath) + (resourcePath.empty() ? "" : ext), root);
        if (p) return p.file;
        if (p.outcome == ContentPath::Outcome::Refused) {
            std::string_view why = p.reason;
            if (why.starts_with("refused: ")) why.remove_prefix(9);
            refuse(resourcePath, why);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> loadText(std::string_view resourcePath, const fs::path& root) {
    auto file = resolve(resourcePath, root);
    if (!file) {
        logWarning("Resource '" + std::string(resourcePath) + "' not loaded from " + root.string());
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        logWarning("Resource '" + std::string(resourcePath) + "' cannot be read");
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void logBadAsset(std::string_view resourcePath) {
    logWarning("Resource '" + std::string(resourcePath) + "' is not a valid asset");
}

}  // namespace salvo::Resources
