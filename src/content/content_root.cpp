#include <cstdlib>

#include "content/content.hpp"
#include "engine/system/resources.hpp"

namespace salvo::content {

namespace fs = std::filesystem;

std::string LoadError::text() const {
    std::string out;
    for (const std::string* part : {&file, &owner, &field, &message}) {
        if (part->empty()) continue;
        if (!out.empty()) out += ": ";
        out += *part;
    }
    return out;
}

int missionScene(int n) {
    return isMission(n) ? missionSceneIndex(n) : -1;
}

std::vector<int> scenesMissions(int buildIndex) {
    std::vector<int> out;
    if (!isEnvironmentScene(buildIndex)) return out;
    for (int n = buildIndex - kDustScene + 1; n <= kMissionCount; n += kEnvironmentScenes) out.push_back(n);
    return out;
}

int missionNumber(std::string_view levelName) {
    constexpr std::string_view prefix = "Level";
    if (levelName.size() <= prefix.size() || levelName.substr(0, prefix.size()) != prefix) return 0;
    auto digits = levelName.substr(prefix.size());
    if (digits.size() > 2 || digits[0] == '0') return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= kMissionCount ? n : 0;
}

fs::path contentRoot() {
    return Resources::contentRoot();
}

Loaded<fs::path> resolveContentPath(std::string_view relative, const fs::path& root) {
    std::string file(relative);
    if (relative.empty()) return LoadError{file, "", "", "no content file named"};
    fs::path rel(file);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return LoadError{file, "", "", "refused: content paths are relative to the content root"};
    for (const auto& part : rel) {
        if (part == "..") return LoadError{file, "", "", "refused: the path leaves the content root"};
    }
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec)
        return LoadError{file, "", "",
                         "the content root " + root.string() + " cannot be opened: " + ec.message()};
    fs::path full = fs::canonical(base / rel, ec);
    if (ec) return LoadError{file, "", "", "not found under the content root " + base.string()};
    // canonical() has followed every link: what it reaches must still be under the root.
    auto inside = full.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..")
        return LoadError{file, "", "", "refused: the path leads out of the content root"};
    if (!fs::is_regular_file(full, ec)) return LoadError{file, "", "", "is not a file"};
    return full;
}

}  // namespace salvo::content
