#pragma once
// PNG files of RGBA pixels, top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace salvo::window {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// False with *error set when the file cannot be written (nothing is left half-written under path:
// the picture goes to a temporary beside it, renamed when complete).
bool writePng(const std::string& path, const Picture& picture, std::string* error);
// False with *error set when the file is missing or not a PNG.
bool readPng(const std::string& path, Picture& out, std::string* error);

}  // namespace salvo::window
