#pragma once
// Where content lives and the one check every read of it goes through. The root is the environment
// variable SALVO_CONTENT when set, else share/salvo/content next to the running binary
// (<prefix>/bin/salvo finds <prefix>/share/salvo/content; the build directory mirrors that layout). Nothing outside the root
// is ever read: empty and absolute paths, any ".." step, and links that lead out of the root are
// refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace salvo {

std::filesystem::path contentRoot();
// The same for a binary at `executable`.
std::filesystem::path contentRootFor(const std::filesystem::path& executable);

struct ContentPath {
    enum class Outcome { Found, Refused, Missing };
    Outcome outcome = Outcome::Missing;
    std::filesystem::path file;  // the real file under the root, when found
    std::string reason;          // why not, when refused or missing
    explicit operator bool() const { return outcome == Outcome::Found; }
};

// The regular file behind `relative` under `root`.
ContentPath checkContentPath(std::string_view relative, const std::filesystem::path& root);

}  // namespace salvo
