/*
 * Gives the process one temporary folder, made at first use and removed at normal exit, and puts
 * input bytes into files beneath it.
 */
#include "fuzz_input.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace salvo::fuzz {

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path path;
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "salvo-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string.
        if (!::mkdtemp(tmpl.data())) std::abort();
        path = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path, ec);
    }
};

}  // namespace

const fs::path& scratch() {
    static Scratch s;  // one per process; libFuzzer runs inputs one at a time
    return s.path;
}

fs::path writeFile(std::string_view relative, std::string_view bytes) {
    fs::path p = scratch() / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    // Truncated, so a short input keeps no tail of a longer one before it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

}  // namespace salvo::fuzz
