/*
 * Turns resource paths into text read from files under the content root. loadText() passes the
 * path to resolve(), which checks its spelling before touching the disk, then tries the file names
 * and checks where the match really lies. Failures come back as nullopt plus a log line, not as
 * exceptions thrown here. The root is worked out anew on each contentRoot() call.
 */
#include "engine/system/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace salvo::Resources {
namespace {

void refuse(std::string_view path, std::string_view why) {
    logWarning("Resource path '" + std::string(path) + "' refused: " + std::string(why));
}

// True when `p` (resolved through every link) lies inside `root` (resolved likewise).
bool inside(const fs::path& p, const fs::path& root) {
    // Compares whole path components, so /a/content2 is not inside /a/content although the strings
    // share a prefix. A path that cannot be resolved counts as outside.
    std::error_code ec;
    fs::path real = fs::canonical(p, ec);
    if (ec) return false;
    fs::path base = fs::canonical(root, ec);
    if (ec) return false;
    auto [a, b] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return a == base.end();
}

}  // namespace

// A non-empty SALVO_CONTENT wins without a check that it exists. Otherwise the search climbs from
// the executable's folder: for /opt/bin/salvo it tries /opt/bin, then /opt, then /. If nothing
// matches, the installed location is returned even though it is absent, so later loads fail there.
fs::path contentRootFor(const fs::path& executable) {
    if (const char* env = std::getenv("SALVO_CONTENT"); env && *env) return fs::path(env);
    const fs::path relative(SALVO_CONTENT_SUBDIR);
    fs::path dir = executable.parent_path();
    fs::path first = dir.parent_path() / relative;  // the installed layout: <prefix>/bin/salvo
    // Installed binaries sit one level below the prefix, build-tree binaries (tests, benchmarks)
    // up to three below the build directory, which mirrors the layout.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_directory(dir / relative, ec)) return dir / relative;
        // The filesystem root is its own parent; climbing further would test it again.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return first;
}

fs::path contentRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return contentRootFor(ec ? fs::path() : exe);
}

std::optional<fs::path> resolve(std::string_view resourcePath, const fs::path& root) {
    if (resourcePath.empty()) {
        refuse(resourcePath, "empty");
        return std::nullopt;
    }
    if (resourcePath.find('\0') != std::string_view::npos ||
        resourcePath.find('\\') != std::string_view::npos) {
        refuse(resourcePath, "bad characters");
        return std::nullopt;
    }
    fs::path rel(resourcePath);
    // Joining an absolute path with operator/ would discard the root altogether.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        refuse(resourcePath, "absolute paths leave the content folder");
        return std::nullopt;
    }
    // Tests components, so "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    for (const auto& part : rel)
        if (part == "..") {
            refuse(resourcePath, "'..' leaves the content folder");
            return std::nullopt;
        }
    for (const char* ext : {"", ".json", ".txt"}) {
        fs::path candidate = root / rel;
        // Appends instead of replacing the extension: "Ads.v2" becomes "Ads.v2.json".
        candidate += ext;
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // The spelling checks can't see symbolic links, so the file found is resolved too. A link
        // leading out ends the search without trying the remaining extensions.
        if (!inside(candidate, root)) {
            refuse(resourcePath, "it links out of the content folder");
            return std::nullopt;
        }
        return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> loadText(std::string_view resourcePath, const fs::path& root) {
    auto file = resolve(resourcePath, root);
    if (!file) {
        // A refused path gets this line as well as the reason logged by resolve().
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
    // An empty file gives an empty string, not nullopt.
    return s.str();
}

void logBadAsset(std::string_view resourcePath) {
    logWarning("Resource '" + std::string(resourcePath) + "' is not a valid asset");
}

}  // namespace salvo::Resources
