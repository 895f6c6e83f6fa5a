/*
 * Walks an object along the corners of a path over the navigation mesh. setDestination() stores
 * the target and computePath() fills corners_; step(), run by NavigationWorld, spends each frame's
 * travel on those corners, slides the result over the mesh and writes it to the transform.
 * polygon_ ties the agent to the current mesh: at 0 it is off the mesh, and place() has to find it
 * a polygon before it can walk. lastPosition_ is where the agent last put its object, so a gap
 * from it means something else moved the object.
 */
#include "engine/navigation/navigation_agent.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_internal.hpp"
#include "engine/scalar.hpp"

namespace salvo {

namespace {
// Corners this close count as reached, which also keeps step() from dividing by a distance near
// zero.
constexpr float kCornerReached = 1e-3f;
constexpr float kMovedFromOutside = 1e-3f;
constexpr int kMaxVisited = 16;
}  // namespace

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::onEnable() {
    corners_.reserve(kMaxPathPolys);
    if (!corridor_) corridor_ = std::make_unique<NavigationCorridor>();
    NavigationWorld& world = engine().subsystem<NavigationWorld>();
    world.addAgent(*this);
    // The result can be ignored: without a mesh nearby polygon_ stays 0, and step() tries again.
    place(world, transform().position());
}

// Drops the path and any waiting destination, so an agent enabled again stands still until its
// next setDestination(). stopped_ is kept.
void NavigationAgent::onDisable() {
    if (auto* world = engine().findSubsystem<NavigationWorld>()) world->removeAgent(*this);
    polygon_ = 0;
    corners_.clear();
    nextCorner_ = 0;
    pending_ = false;
    currentSpeed_ = 0;
    velocity_ = {};
}

// On failure polygon_ is 0 and the object stays where it was. corners_ is not touched, so a caller
// whose agent has a path must run computePath() afterwards.
bool NavigationAgent::place(NavigationWorld& world, Vec3 p) {
    // Put anywhere from outside: the next path is searched from there.
    if (corridor_) corridor_->drop();
    Vec3 out;
    polygon_ = world.impl_->nearestWidening(p, world.settings.agentHeight, out);
    if (!polygon_) return false;
    if (out != transform().position()) transform().setPosition(out);
    lastPosition_ = out;
    return true;
}

bool NavigationAgent::warp(Vec3 p) {
    if (!isActiveAndEnabled()) return false;
    NavigationWorld& world = engine().subsystem<NavigationWorld>();
    if (!place(world, p)) return false;
    if (hasPath()) computePath(world);
    return true;
}

bool NavigationAgent::setDestination(Vec3 target) {
    if (!isActiveAndEnabled() || isDestroyPending()) {
        if (!warnedInactive_)
            logWarning("navigation agent on '" + object().name() +
                       "': a destination needs an enabled agent on an active object");
        warnedInactive_ = true;
        return false;
    }
    NavigationWorld& world = engine().subsystem<NavigationWorld>();
    target_ = target;
    // True here means accepted, not found: placeAgents() runs the search when a build succeeds.
    if (!world.hasMesh()) {
        pending_ = true;  // found once a mesh is built
        return true;
    }
    return computePath(world);
}

bool NavigationAgent::computePath(NavigationWorld& world) {
    // Cleared before the search, so a destination that fails is not searched for again every
    // frame.
    pending_ = false;
    if (!polygon_ && !place(world, transform().position())) {
        if (!warnedNoMesh_)
            logWarning("navigation agent on '" + object().name() + "' is not near the navigation mesh");
        warnedNoMesh_ = true;
        corners_.clear();
        return false;
    }
    // Into the agent's own buffer: a new path reuses the last one's storage.
    world.impl_->path(static_cast<dtPolyRef>(polygon_), transform().position(), target_,
                      world.settings.agentHeight, corners_, corridor_.get());
    if (corners_.empty()) return false;
    destination_ = corners_.back();
    // Corner 0 is the start itself, so walking aims at corner 1 unless the path is a single point.
    nextCorner_ = corners_.size() > 1 ? 1 : 0;
    return true;
}

void NavigationAgent::resetPath() {
    corners_.clear();
    nextCorner_ = 0;
    pending_ = false;
}

// Adds the leg to the next corner and the legs after it: 3 to the next corner and 4 from there to
// the end give 7.
float NavigationAgent::remainingDistance() const {
    if (corners_.empty()) return 0.0f;
    Vec3 pos = transform().position();
    float d = distance(pos, corners_[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i) d += distance(corners_[i - 1], corners_[i]);
    return d;
}

void NavigationAgent::setStopped(bool on) {
    stopped_ = on;
    if (on) {
        currentSpeed_ = 0;
        velocity_ = {};
    }
}

// Only the size of `v` carries over into walking: step() takes the direction from the path and
// overwrites velocity_.
void NavigationAgent::setVelocity(Vec3 v) {
    velocity_ = v;
    currentSpeed_ = v.magnitude();
}

// Needs dt above 0, since it divides by it; afterFrameStep() returns early otherwise.
void NavigationAgent::step(NavigationWorld& world, float dt) {
    if (pending_) computePath(world);
    Vec3 pos = transform().position();
    if (!polygon_ || distance(pos, lastPosition_) > kMovedFromOutside) {
        if (!place(world, pos)) return;
        if (hasPath()) computePath(world);
        pos = transform().position();
    }
    if (stopped_ || corners_.empty()) {
        currentSpeed_ = 0;
        velocity_ = {};
        return;
    }
    float left = remainingDistance() - std::max(0.0f, stoppingDistance);
    if (left <= 0) {
        currentSpeed_ = 0;
        velocity_ = {};
        return;
    }
    // Speed towards `speed`, never overshooting the stopping point.
    float wanted = std::min(speed, left / dt);
    currentSpeed_ = acceleration > 0 ? scalar::moveTowards(currentSpeed_, wanted, acceleration * dt) : wanted;
    // Speeding up is gradual but braking is immediate. At speed 3.5 with 0.05 left and dt 0.1,
    // `wanted` is 0.5, and this cuts the speed to it at once.
    currentSpeed_ = std::min(currentSpeed_, wanted);
    float travel = std::min(currentSpeed_ * dt, left);

    Vec3 goal = pos;
    Vec3 heading{};
    // One frame may pass several corners: with travel 0.5 and a corner 0.2 away, the other 0.3
    // goes into the next leg. `heading` ends as the direction of the last leg walked.
    while (travel > 0 && nextCorner_ < corners_.size()) {
        Vec3 corner = corners_[nextCorner_];
        Vec3 to = corner - goal;
        float d = to.magnitude();
        if (d <= kCornerReached) {
            if (nextCorner_ + 1 >= corners_.size()) break;
            ++nextCorner_;
            continue;
        }
        heading = to / d;
        if (travel < d) {
            goal += heading * travel;
            travel = 0;
        } else {
            goal = corner;
            travel -= d;
            if (nextCorner_ + 1 < corners_.size())
                ++nextCorner_;
            else
                break;
        }
    }

    // Keep to the mesh surface and follow its height.
    const dtNavMeshQuery* q = world.impl_->query;
    // moveAlongSurface() does not project its result onto the surface, so getPolyHeight() supplies
    // the height. If the slide fails, the goal stands as computed and polygon_ is unchanged.
    float s[3] = {pos.x, pos.y, pos.z};
    float g[3] = {goal.x, goal.y, goal.z};
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int nVisited = 0;
    dtPolyRef ref = static_cast<dtPolyRef>(polygon_);
    if (dtStatusSucceed(
            q->moveAlongSurface(ref, s, g, &world.impl_->filter, result, visited, &nVisited, kMaxVisited)) &&
        nVisited > 0) {
        ref = visited[nVisited - 1];
        float h = result[1];
        if (dtStatusSucceed(q->getPolyHeight(ref, result, &h))) result[1] = h;
        goal = {result[0], result[1], result[2]};
        polygon_ = ref;
    }
    // Taken from the distance really covered, so it reads lower than currentSpeed_ when the mesh
    // edge holds the agent back.
    velocity_ = (goal - pos) / dt;
    transform().setPosition(goal);
    lastPosition_ = transform().position();

    // A heading that is zero or straight up has no direction to face, so the rotation is left
    // alone.
    if (updateRotation && heading.x * heading.x + heading.z * heading.z > 1e-8f) {
        Quat want = Quat::lookRotation(Vec3{heading.x, 0, heading.z}, Vec3::up());
        transform().setRotation(rotateTowards(transform().rotation(), want, angularSpeed * dt));
    }
}

}  // namespace salvo
