#include "engine/physics/ray_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace salvo {

namespace {

// Faces a ray enters within this distance of each other (metres along the ray) share the hit:
// a ray onto an edge or a corner gets the mean of their normals.
constexpr float kEdgeTie = 1e-5f;

Vec3 unit(Vec3 v) {
    return v / v.magnitude();
}

// The entry `s` metres along the unit direction `u` of a ray `length` long, when it lies on the
// ray and the ray meets the surface going in.
std::optional<RayEntry> entryAt(float s, float length, Vec3 u, Vec3 normal) {
    float fraction = s / length;
    if (!(fraction > 0) || fraction >= 1 || !(dot(normal, u) < 0)) return std::nullopt;
    return RayEntry{fraction, normal};
}

// Metres along the unit direction `u` from `m`, the start relative to the ball's centre, to where
// the ray enters the ball; none from inside or on it, or when the ray passes or only touches it.
// The closest approach `q` is computed directly, so a long ray to a small ball keeps its precision.
std::optional<float> enterBall(Vec3 m, Vec3 u, float radius) {
    float r2 = radius * radius;
    if (m.sqrMagnitude() <= r2) return std::nullopt;
    float b = dot(m, u);
    if (b >= 0) return std::nullopt;
    Vec3 q = m - u * b;
    float h2 = r2 - q.sqrMagnitude();
    if (h2 <= 0) return std::nullopt;
    return -b - std::sqrt(h2);
}

}  // namespace

std::optional<RayEntry> rayEnterBox(Vec3 from, Vec3 to, Vec3 halfExtents) {
    Vec3 d = to - from;
    float length = d.magnitude();
    if (!(length > 0)) return std::nullopt;
    const float start[3] = {from.x, from.y, from.z};
    const float step[3] = {d.x, d.y, d.z};
    const float half[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    constexpr float kNever = -std::numeric_limits<float>::infinity();
    float enter[3] = {kNever, kNever, kNever};
    float near = kNever, far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (step[i] == 0) {
            // Parallel to the slab: inside it (or on its face) all along, or never.
            if (std::fabs(start[i]) > half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - start[i]) / step[i], t1 = (half[i] - start[i]) / step[i];
        if (t0 > t1) std::swap(t0, t1);
        enter[i] = t0;
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    if (!(near > 0) || near >= far || near >= 1) return std::nullopt;
    Vec3 n;
    float* axis[3] = {&n.x, &n.y, &n.z};
    for (int i = 0; i < 3; ++i)
        if (enter[i] != kNever && (near - enter[i]) * length <= kEdgeTie)
            *axis[i] = step[i] > 0 ? -1.0f : 1.0f;
    return RayEntry{near, unit(n)};
}

std::optional<RayEntry> rayEnterSphere(Vec3 from, Vec3 to, float radius) {
    Vec3 d = to - from;
    float length = d.magnitude();
    if (!(length > 0)) return std::nullopt;
    Vec3 u = d / length;
    std::optional<float> s = enterBall(from, u, radius);
    if (!s) return std::nullopt;
    return entryAt(*s, length, u, unit(from + u * *s));
}

std::optional<RayEntry> rayEnterCapsule(Vec3 from, Vec3 to, float radius, float halfHeight) {
    Vec3 d = to - from;
    float length = d.magnitude();
    if (!(length > 0)) return std::nullopt;
    Vec3 u = d / length;
    Vec3 nearestOnAxis{0, std::clamp(from.y, -halfHeight, halfHeight), 0};
    if ((from - nearestOnAxis).sqrMagnitude() <= radius * radius) return std::nullopt;

    // The side: where the ray enters the tube round the axis, if that lies between the caps'
    // centres. Before it the ray is outside the tube, so outside the caps too.
    float across2 = u.x * u.x + u.z * u.z;
    if (across2 > 1e-12f) {
        float across = std::sqrt(across2);
        Vec3 m{from.x, 0, from.z}, w{u.x / across, 0, u.z / across};
        std::optional<float> s2 = enterBall(m, w, radius);  // in the plane across the axis
        if (s2) {
            float s = *s2 / across;
            Vec3 p = from + u * s;
            if (std::fabs(p.y) <= halfHeight) return entryAt(s, length, u, unit({p.x, 0, p.z}));
        }
    }

    // Otherwise through a cap: the nearer entry of the two end balls.
    std::optional<float> best;
    Vec3 normal;
    for (float end : {halfHeight, -halfHeight}) {
        Vec3 m = from - Vec3{0, end, 0};
        std::optional<float> s = enterBall(m, u, radius);
        if (s && (!best || *s < *best)) {
            best = s;
            normal = unit(m + u * *s);
        }
    }
    if (!best) return std::nullopt;
    return entryAt(*best, length, u, normal);
}

}  // namespace salvo
