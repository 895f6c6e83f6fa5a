#pragma once
// Where a ray first enters a box, a sphere or a capsule, in closed form: the ray casts test these
// shapes without the general convex cast. Each shape sits at the origin of its own frame (the
// capsule along y), and the ray runs from `from` to `to` in that frame.
#include <optional>

#include "engine/vec.hpp"

namespace salvo {

struct RayEntry {
    float fraction = 0.0f;  // along the ray: from + (to - from) * fraction
    Vec3 normal;            // outward, unit length, in the shape's frame
};

// Each gives no entry when the ray starts inside the solid or on its surface, passes it, only
// touches its surface at a point (a tangent, a corner), reaches it only at or beyond `to`, or has
// no length. A ray that runs along a box's face or edge enters the box where it meets the next face.
std::optional<RayEntry> rayEnterBox(Vec3 from, Vec3 to, Vec3 halfExtents);
std::optional<RayEntry> rayEnterSphere(Vec3 from, Vec3 to, float radius);
// `halfHeight`: the half length of the straight part, whose ends are the centres of the caps.
std::optional<RayEntry> rayEnterCapsule(Vec3 from, Vec3 to, float radius, float halfHeight);

}  // namespace salvo
