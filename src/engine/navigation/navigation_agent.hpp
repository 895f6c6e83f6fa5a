#pragma once
// An agent that walks its object along the navigation mesh towards a destination, each frame in
// game time (time scale 0 holds it). It keeps its object on the mesh: enabling it, or moving its
// object from outside, puts it on the nearest mesh point. Paths are found at once, so
// pathPending() is only true while a destination waits for a mesh to exist. A new destination on
// the polygon the last path ends on, near the point searched for, with the agent still on that
// path's polygons, reuses them and only straightens the way again; a new mesh, or the agent put
// back on it, searches afresh.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class NavigationWorld;
struct NavigationCorridor;

class NavigationAgent : public Component {
  public:
    NavigationAgent();
    ~NavigationAgent() override;

    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second²; 0 or less: full speed at once
    float angularSpeed = 360.0f;  // degrees per second, turning to face the way it walks
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

    // Heads for the reachable mesh point nearest `target`. False (with a log line the first time)
    // when the agent is disabled or the point has no mesh near it.
    bool setDestination(Vec3 target);
    // The point the current path ends at.
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    bool pathPending() const { return pending_; }
    // Distance left along the path; 0 without a path.
    float remainingDistance() const;
    void resetPath();

    bool isStopped() const { return stopped_; }
    // A stopped agent keeps its path but does not move; its velocity reads zero.
    void setStopped(bool on);
    Vec3 velocity() const { return velocity_; }
    // Sets the current velocity; the agent speeds up again from it (zero makes it start over).
    void setVelocity(Vec3 v);

    // Moves the object to the mesh point nearest `p` without walking; false when none is near.
    bool warp(Vec3 p);
    bool isOnMesh() const { return polygon_ != 0; }
    const std::vector<Vec3>& pathCorners() const { return corners_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class NavigationWorld;
    bool place(NavigationWorld& world, Vec3 p);
    bool computePath(NavigationWorld& world);
    void step(NavigationWorld& world, float dt);

    uint64_t polygon_ = 0;  // the mesh polygon under the agent
    Vec3 lastPosition_{};
    Vec3 target_{};  // as asked
    Vec3 destination_{};
    std::vector<Vec3> corners_;
    std::unique_ptr<NavigationCorridor> corridor_;  // the polygons of the last search
    size_t nextCorner_ = 0;
    bool pending_ = false;
    bool stopped_ = false;
    float currentSpeed_ = 0.0f;
    Vec3 velocity_{};
    bool warnedInactive_ = false;
    bool warnedNoMesh_ = false;
};

}  // namespace salvo
