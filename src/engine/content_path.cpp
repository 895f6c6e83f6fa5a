/*
 * Finds the directory that content is read from and checks each relative path asked for under it.
 * The root comes from the environment, else from a search upwards from the running binary.
 * checkContentPath() judges the text of the path before touching the disk, then resolves links and
 * tests where the result really lies.
 */
#include "engine/content_path.hpp"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace salvo {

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
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    // No candidate exists, so the installed location is returned unchecked; checkContentPath()
    // then reports it as Missing and names it.
    return first;
}

fs::path contentRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the empty path has no parent to search, and without
    // SALVO_CONTENT the result is the bare subdirectory.
    return contentRootFor(ec ? fs::path() : exe);
}

ContentPath checkContentPath(std::string_view relative, const fs::path& root) {
    using O = ContentPath::Outcome;
    auto refuse = [](std::string why) { return ContentPath{O::Refused, {}, "refused: " + std::move(why)}; };
    if (relative.empty()) return {O::Refused, {}, "no content file named"};
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos)
        return refuse("bad characters in the path");
    fs::path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return refuse("content paths are relative to the content root");
    // Whole steps are compared, so "a/../b" is refused while a file named "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return refuse("the path leaves the content root");
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec)
        return {O::Missing, {}, "the content root " + root.string() + " cannot be opened: " + ec.message()};
    fs::path full = fs::canonical(base / rel, ec);
    if (ec) return {O::Missing, {}, "not found under the content root " + base.string()};
    // canonical() has followed every link: what it reaches must still be under the root.
    auto inside = full.lexically_relative(base);
    // With base /c, the file /c/a.png gives "a.png" and /d/a.png gives "../d/a.png". The root
    // itself gives "." and fails the regular file test below.
    if (inside.empty() || *inside.begin() == "..") return refuse("the path leads out of the content root");
    if (!fs::is_regular_file(full, ec)) return {O::Missing, {}, "is not a file"};
    return {O::Found, full, {}};
}

}  // namespace salvo
