#pragma once
// Shared by the navigation sources only; includes the path finder's headers.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/navigation/navigation_world.hpp"

namespace salvo {

struct NavigationWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    ~Impl();
    void reset();
    dtPolyRef nearest(Vec3 p, Vec3 halfExtents, Vec3& out) const;
    dtPolyRef nearestWidening(Vec3 p, float agentHeight, Vec3& out) const;
    std::vector<Vec3> path(dtPolyRef startRef, Vec3 start, Vec3 target, float agentHeight) const;
};

}  // namespace salvo
