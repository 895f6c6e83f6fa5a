// Bake files: a small header (magic, format version, key, size) and the path finder's mesh data as
// it was built. The key names the file and is checked again on reading, so a file renamed by hand
// or left from another layout is never taken for the current one.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/navigation/navigation_internal.hpp"

namespace salvo::navbake {

namespace {

constexpr char kMagic[4] = {'S', 'N', 'A', 'V'};
// Raised whenever the build steps or the file layout change, so older bakes read as stale.
constexpr uint32_t kFormat = 1;

struct Header {
    char magic[4];
    uint32_t format;
    uint64_t key;
    uint32_t size;
    uint32_t reserved;
};

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

}  // namespace

uint64_t key(const Geometry& g, const NavMeshConfig& s) {
    Fnv f;
    f.value(kFormat);
    f.value(static_cast<uint32_t>(DT_NAVMESH_VERSION));
    for (float v : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight})
        f.value(v);
    f.value(s.layerMask);
    f.value(g.verts.size());
    f.bytes(g.verts.data(), g.verts.size() * sizeof(float));
    f.value(g.tris.size());
    f.bytes(g.tris.data(), g.tris.size() * sizeof(int));
    return f.h;
}

std::filesystem::path fileFor(const std::filesystem::path& folder, uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return folder / name;
}

unsigned char* load(const std::filesystem::path& file, uint64_t key, int& size, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "no bake";
        return nullptr;
    }
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0) {
        why = "not a bake file";
        return nullptr;
    }
    if (h.format != kFormat || h.key != key) {
        why = "stale bake";
        return nullptr;
    }
    // Far above any level's mesh: a damaged size must not become a huge allocation.
    constexpr uint32_t kMaxSize = 64u << 20;
    if (h.size == 0 || h.size > kMaxSize) {
        why = "damaged bake (size)";
        return nullptr;
    }
    auto* data = static_cast<unsigned char*>(dtAlloc(h.size, DT_ALLOC_PERM));
    if (!data) {
        why = "out of memory";
        return nullptr;
    }
    if (!in.read(reinterpret_cast<char*>(data), h.size) || in.peek() != std::ifstream::traits_type::eof()) {
        dtFree(data);
        why = "damaged bake (length)";
        return nullptr;
    }
    size = static_cast<int>(h.size);
    return data;
}

bool save(const std::filesystem::path& file, uint64_t key, const unsigned char* data, int size,
          std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, 4);
        h.format = kFormat;
        h.key = key;
        h.size = static_cast<uint32_t>(size);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data), size);
        if (!out.flush()) {
            why = "cannot write " + tmp.string();
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        why = ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace salvo::navbake
