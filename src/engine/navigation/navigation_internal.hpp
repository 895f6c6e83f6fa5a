#pragma once
// Shared by the navigation sources only; includes the path finder's headers.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/navigation/navigation_world.hpp"

namespace salvo {

// The longest path, in polygons and in corners. Agents keep room for one from when they are
// enabled, so finding a path never allocates.
inline constexpr int kMaxPathPolys = 512;

// The polygons of an agent's last full search. A new destination on the same end polygon, near the
// point searched for, with the agent still on the polygons, reuses them from the agent's own on and
// only straightens the path again: a target followed every frame costs a search now and then.
struct NavigationCorridor {
    dtPolyRef polys[kMaxPathPolys];
    int first = 0;         // the agent's polygon; the ones before it are passed
    int count = 0;         // 0: nothing kept
    bool partial = false;  // ends short of an unreachable target
    Vec3 searchedEnd{};    // the mesh point the search was for
    uint64_t mesh = 0;     // NavigationWorld::Impl::meshGeneration the polygons belong to

    void drop() { count = first = 0; }
};

struct NavigationWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Changes whenever the mesh goes or a new one comes: kept polygons of another mesh are dead.
    uint64_t meshGeneration = 1;

    ~Impl();
    void reset();
    dtPolyRef nearest(Vec3 p, Vec3 halfExtents, Vec3& out) const;
    dtPolyRef nearestWidening(Vec3 p, float agentHeight, Vec3& out) const;
    // The corners from start to target into `corners` (emptied first; left empty when there is no way).
    // With `kept`, reuses its polygons when they still lead to the target's polygon from startRef,
    // and otherwise keeps the polygons of the new search there.
    void path(dtPolyRef startRef, Vec3 start, Vec3 target, float agentHeight, std::vector<Vec3>& corners,
              NavigationCorridor* kept = nullptr) const;
};

namespace navbake {

// The static geometry a mesh is built from, in world space.
struct Geometry {
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<int> tris;
};

// Hash of everything the mesh data depends on: the geometry, the settings and the data format.
uint64_t key(const Geometry& g, const NavMeshConfig& s);
std::filesystem::path fileFor(const std::filesystem::path& folder, uint64_t key);

// Reads a bake written by save() for `key`: the mesh data in a buffer from the path finder's
// allocator (owned by the caller), or null with the reason in `why`.
unsigned char* load(const std::filesystem::path& file, uint64_t key, int& size, std::string& why);
// Writes through a temporary file and a rename, so a reader never sees half a bake.
bool save(const std::filesystem::path& file, uint64_t key, const unsigned char* data, int size,
          std::string& why);

}  // namespace navbake

}  // namespace salvo
