/*
 * Moves an upright capsule by up to three sweeps: up, sideways with sliding, and down. moveOnce()
 * works on a local position and writes the transform at the end, with castMove() measuring how far
 * each sweep can go. walk() adds gravity to a vertical speed kept between calls, then goes through
 * move(). Whether the last move ended on the ground decides if the next one may climb steps and
 * snap down.
 */
#include "engine/physics/character_mover.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scalar.hpp"

namespace salvo {

namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;

// The larger horizontal scale wins, and a mirrored axis counts by its size: radius 0.5 under
// scales 1 and -2 gives 1.
float capsuleRadius(const CapsuleCollider& c) {
    Vec3 s = c.transform().lossyScale();
    return c.radius() * std::max(std::fabs(s.x), std::fabs(s.z));
}
float capsuleHeight(const CapsuleCollider& c) {
    return c.height() * std::fabs(c.transform().lossyScale().y);
}
}  // namespace

CapsuleCollider* CharacterMover::capsule() const {
    return getComponent<CapsuleCollider>();
}

void CharacterMover::onEnable() {
    if (CapsuleCollider* c = capsule()) c->movedByMover_ = true;
}

void CharacterMover::onDisable() {
    if (CapsuleCollider* c = capsule()) c->movedByMover_ = false;
}

float CharacterMover::castMove(PhysicsWorld& world, CapsuleCollider& cap, Vec3 center, Vec3 dir, float dist,
                               Vec3* normal, Vec3* point) {
    // The sweep reaches skinWidth further so that a surface just past the end keeps its gap. For
    // dist 1, a hit at 0.5 and a skin of 0.02 the result is 0.48. `normal` and `point` are written
    // only when the move is blocked.
    auto hit = world.sweepCapsule(cap, center, capsuleRadius(cap), capsuleHeight(cap), dir, dist + skinWidth,
                                  collisionMask);
    if (!hit || hit->distance - skinWidth >= dist) return dist;
    if (normal) *normal = hit->normal;
    if (point) *point = hit->point;
    return std::clamp(hit->distance - skinWidth, 0.0f, dist);
}

uint32_t CharacterMover::move(Vec3 motion) {
    return moveOnce(motion, true);
}

uint32_t CharacterMover::moveOnce(Vec3 motion, bool mayStep) {
    CapsuleCollider* cap = capsule();
    if (!cap) {
        if (!warnedNoCapsule_)
            logError("character mover on '" + object().name() +
                     "' needs a capsule collider on the same object");
        warnedNoCapsule_ = true;
        return kNone;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return kNone;
    PhysicsWorld& world = engine().subsystem<PhysicsWorld>();
    // An upward normal's y is the cosine of the slope, about 0.707 at 45 degrees, so a smaller y
    // is steeper.
    const float cosSlope = std::cos(slopeLimit * scalar::kDeg2Rad);
    auto walkable = [&](Vec3 n) { return n.y >= cosSlope - 1e-4f; };

    const Vec3 start = transform().transformPoint(cap->center());
    Vec3 pos = start;
    uint32_t flags = kNone;
    const bool wasGrounded = grounded_;
    Vec3 horizontal{motion.x, 0, motion.z};
    float up = std::max(0.0f, motion.y);
    float down = std::max(0.0f, -motion.y);

    // 1. Upwards: the motion's own rise, plus a step's height when walking on the ground.
    float lift = mayStep && wasGrounded && horizontal.sqrMagnitude() > kTiny * kTiny ? stepOffset : 0.0f;
    const float startFoot = start.y - capsuleHeight(*cap) * 0.5f;
    float liftDone = 0.0f;
    if (up + lift > 0) {
        Vec3 n;
        float moved = castMove(world, *cap, pos, Vec3::up(), up + lift, &n);
        pos.y += moved;
        // The motion's own rise is served first: with up 0.1, lift 0.3 and 0.25 of free room,
        // upDone is 0.1 and liftDone 0.15. A shortened lift alone does not raise kAbove.
        float upDone = std::min(moved, up);
        liftDone = moved - upDone;
        if (upDone < up - kTiny) flags |= kAbove;
    }

    // 2. Sideways, sliding along what it meets. Too-steep surfaces act as upright walls.
    Vec3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations && remaining.magnitude() > kTiny; ++i) {
        float dist = remaining.magnitude();
        Vec3 dir = remaining / dist;
        Vec3 n;
        float moved = castMove(world, *cap, pos, dir, dist, &n);
        pos += dir * moved;
        if (moved >= dist) break;
        if (!walkable(n)) {
            flags |= kSides;
            n.y = 0;
            n = n.normalized();
            if (n.sqrMagnitude() < 0.5f) break;
        }
        Vec3 left = dir * (dist - moved);
        left -= n * dot(left, n);
        left.y = 0;
        // Stops in corners, where sliding would turn back against the requested motion.
        if (dot(left, horizontal) <= 0) break;
        remaining = left;
    }

    // 3. Downwards: the motion's own fall, undoing the step lift, and snapping to ground below.
    float snap = wasGrounded && motion.y <= 0 ? stepOffset : 0.0f;
    // On flat ground with the default step, a lift of 0.3 and a snap of 0.3 make a sweep of 0.6,
    // which meets the floor about halfway.
    float fall = liftDone + down + snap;
    grounded_ = false;
    if (fall > 0) {
        Vec3 n, at;
        float moved = castMove(world, *cap, pos, Vec3::down(), fall, &n, &at);
        bool hit = moved < fall;
        // The rounded bottom resting on a step's edge meets a slanted normal; what it stands on is
        // the top face beyond the edge, on the side away from the capsule's axis.
        auto onEdge = [&] {
            if (at.y > startFoot + stepOffset + 0.01f) return false;
            Vec3 in = Vec3{at.x - pos.x, 0, at.z - pos.z}.normalized() * 0.02f;
            auto below = world.raycast(at + in + Vec3{0, 0.05f, 0}, Vec3::down(), 0.1f, collisionMask);
            return below && walkable(below->normal);
        };
        if (hit && (walkable(n) || onEdge())) {
            pos.y -= moved;
            grounded_ = true;
            flags |= kBelow;
        } else {
            if (liftDone > 0) {
                // The step led nowhere to stand: walk again without stepping.
                grounded_ = wasGrounded;
                // The transform has not been written yet, so this try is simply dropped. grounded_
                // is restored because the second call reads it, and without a lift that call
                // cannot come back here.
                return moveOnce(motion, false);
            }
            // With no ground in reach the snap is not applied, only the motion's own fall.
            pos.y -= std::min(moved, down);
            if (hit && moved <= down) flags |= kSides;
        }
    }

    Vec3 delta = pos - start;
    if (delta.sqrMagnitude() > 0) transform().setPosition(transform().position() + delta);
    return flags;
}

uint32_t CharacterMover::walk(Vec3 horizontalVelocity, float dt) {
    if (!(dt > 0)) return kNone;
    if (!capsule()) return move(Vec3{});
    float g = engine().subsystem<PhysicsWorld>().gravity().y;
    // Falling speed does not build up on the ground: with gravity -10 and dt 0.02 each step starts
    // from 0, reaches -0.2 and pushes down by 0.004.
    if (grounded_ && verticalSpeed_ < 0) verticalSpeed_ = 0;
    verticalSpeed_ += g * dt;
    Vec3 before = transform().position();
    Vec3 motion{horizontalVelocity.x * dt, verticalSpeed_ * dt, horizontalVelocity.z * dt};
    uint32_t flags = move(motion);
    if ((flags & kBelow) && verticalSpeed_ < 0) verticalSpeed_ = 0;
    if ((flags & kAbove) && verticalSpeed_ > 0) verticalSpeed_ = 0;
    velocity_ = (transform().position() - before) / dt;
    return flags;
}

}  // namespace salvo
