#pragma once
// The navigation mesh: an engine subsystem over a mesh builder and path finder that game code never
// sees. It is built from the scene's static geometry when a scene loads (and on demand with
// build()); its agents (NavigationAgent) move in afterFrameStep, in game time, in the order they
// were enabled.
//
// Static geometry: every enabled, solid collider marked `navigationStatic`, on an active object
// without a rigid body, whose layer is in settings.layerMask.
//
// Baked meshes: with a bake folder set, build() first looks there for the mesh data of the same
// geometry and settings (a file named by their hash, written by the bake step of the build) and
// loads it as it stands; a missing, unreadable or stale bake is built at once, with a log line.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Engine;
class NavigationAgent;

struct NavMeshConfig {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;   // highest step an agent walks up
    float maxSlope = 45.0f;  // degrees
    float cellSize = 0.2f;   // horizontal sampling of the geometry
    float cellHeight = 0.1f;
    uint32_t layerMask = kAllLayers;
};

class NavigationWorld : public Subsystem {
  public:
    explicit NavigationWorld(Engine& engine);
    ~NavigationWorld() override;

    NavMeshConfig settings;
    // Where baked meshes are looked up; empty: always built from the geometry.
    std::filesystem::path bakeFolder;
    // Writes each mesh built from the geometry into the bake folder (the bake step does).
    bool writeBakes = false;

    // Rebuilds the mesh from the current static geometry and puts the enabled agents back on it.
    // Returns false, with a log line, when there is nothing walkable (agents then stand still).
    bool build();
    void clear();
    bool hasMesh() const;
    int polygonCount() const;
    // True when the current mesh was read from a bake rather than built.
    bool meshFromBake() const { return fromBake_; }
    // The bake file build() would read for the current geometry and settings.
    std::filesystem::path bakePath() const;

    // The point of the mesh nearest to `p` within `searchDistance`, if any.
    std::optional<Vec3> nearestPoint(Vec3 p, float searchDistance = 2.0f) const;
    // Corners of the path from the mesh point nearest `from` to the reachable point nearest `to`
    // (both ends included); empty when either end is off the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

    void sceneLoaded() override;
    void afterFrameStep() override;

    struct Impl;

  private:
    friend class NavigationAgent;
    void addAgent(NavigationAgent& a);
    bool loadMesh(unsigned char* data, int size);
    void placeAgents();
    void removeAgent(NavigationAgent& a);

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    std::vector<Ref<NavigationAgent>> agents_;
    std::vector<Ref<NavigationAgent>> stepping_;  // reused by afterFrameStep
    bool fromBake_ = false;
};

}  // namespace salvo
