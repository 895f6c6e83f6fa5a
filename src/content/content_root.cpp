/*
 * Ties mission numbers, level names and scenes together by arithmetic alone, and turns a refused
 * content path into a LoadError.
 */
#include "content/content.hpp"
#include "engine/system/resources.hpp"

namespace salvo::content {

namespace fs = std::filesystem;

int missionScene(int n) {
    return isMission(n) ? missionSceneIndex(n) : -1;
}

std::vector<int> scenesMissions(int buildIndex) {
    std::vector<int> out;
    if (!isEnvironmentScene(buildIndex)) return out;
    // Missions rotate through the scenes, so a scene's missions lie kEnvironmentScenes apart;
    // build index 3 yields 2, 5, 8 and so on up to 44.
    for (int n = buildIndex - kDustScene + 1; n <= kMissionCount; n += kEnvironmentScenes) out.push_back(n);
    return out;
}

int missionNumber(std::string_view levelName) {
    constexpr std::string_view prefix = "Level";
    // The size test guarantees that digits[0] exists below.
    if (levelName.size() <= prefix.size() || levelName.substr(0, prefix.size()) != prefix) return 0;
    auto digits = levelName.substr(prefix.size());
    // "Level07" and "Level123" both end here with 0.
    if (digits.size() > 2 || digits[0] == '0') return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= kMissionCount ? n : 0;
}

Loaded<fs::path> resolveContentPath(std::string_view relative, const fs::path& root) {
    ContentPath p = checkContentPath(relative, root);
    if (!p) return LoadError{std::string(relative), "", "", p.reason};
    return p.file;
}

}  // namespace salvo::content
