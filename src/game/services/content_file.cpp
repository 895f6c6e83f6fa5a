/*
 * Maps a resource path to a JSON file under one root folder and parses it. The path is checked
 * twice: first as text, then again after links have been resolved, because either form could lead
 * outside the root. Refusal, a missing file and bad JSON each give an empty result with their own
 * warning.
 */
#include "game/services/content_file.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log.hpp"

namespace salvo {

namespace fs = std::filesystem;

fs::path contentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SALVO_CONTENT"); env && *env) return fs::path(env);
    return fs::path(SALVO_SOURCE_DIR) / "content";
}

std::optional<fs::path> resolveContentPath(std::string_view resourcePath) {
    fs::path rel(resourcePath);
    // Joining an absolute path to the root would discard the root. The two extra tests catch
    // Windows forms such as "C:x" and "\x", which are rooted without being absolute.
    if (resourcePath.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    for (const fs::path& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    fs::path root = fs::weakly_canonical(contentRoot(), ec);
    if (ec) return std::nullopt;
    // This form of canonical accepts a tail that does not exist, so a missing file passes here and
    // is reported when opening fails. The suffix is appended, not substituted: "v1.2" becomes
    // "v1.2.json".
    fs::path file = fs::weakly_canonical(root / (rel.string() + ".json"), ec);
    if (ec) return std::nullopt;
    // A link inside the root may still point out of it.
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // Whole path parts are compared, so for root /a/content the file /a/content2/x.json is
    // refused, though a plain string prefix test would accept it.
    if (r != root.end()) return std::nullopt;
    return file;
}

std::optional<nlohmann::json> loadContentJson(std::string_view resourcePath) {
    auto file = resolveContentPath(resourcePath);
    if (!file) {
        logWarning("Content: refused resource path '" + std::string(resourcePath) +
                   "' (it must stay inside " + contentRoot().string() + ")");
        return std::nullopt;
    }
    std::ifstream in(*file);
    if (!in) {
        logWarning("Content: no resource '" + std::string(resourcePath) + "' (" + file->string() + ")");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        logWarning("Content: resource '" + std::string(resourcePath) + "' is not valid JSON (" +
                   file->string() + ")");
        return std::nullopt;
    }
    return doc;
}

}  // namespace salvo
