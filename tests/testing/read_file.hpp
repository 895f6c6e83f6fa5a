#pragma once
// A file's bytes as one string: the tests compare events files and recordings whole.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace salvo::testing {

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace salvo::testing
