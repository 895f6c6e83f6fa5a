/*
 * Measures and steps vectors, builds and blends rotations, and eases a scalar towards a target.
 * Angles are degrees at the interface and radians inside. Input without a usable direction gets a
 * fixed fallback instead of a division by zero. euler and eulerAngles share one convention, yaw
 * about up, then pitch about right, then roll about forward, so they must change together.
 */
#include <algorithm>
#include <cmath>

#include "engine/scalar.hpp"
#include "engine/quat.hpp"
#include "engine/vec.hpp"

namespace salvo {

using scalar::kDeg2Rad;
using scalar::kRad2Deg;

float angleBetween(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    return std::acos(scalar::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float m = d.magnitude();
    // The zero test still matters when maxDelta is negative: it keeps d / m from dividing by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    float sq = normal.sqrMagnitude();
    if (sq < 1e-15f) return v;
    // Dividing by the squared length lets the normal have any length: v (1, 2, 0) with normal (0,
    // 2, 0) gives 4 / 4 = 1, leaving (1, 0, 0).
    return v - normal * (dot(v, normal) / sq);
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.normalized();
    // Quaternions hold half the angle: 90 degrees about up gives y and w of about 0.707.
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float pitchDeg, float yawDeg, float rollDeg) {
    // The rightmost factor acts first, so a vector is rolled, then pitched, then yawed.
    return angleAxis(yawDeg, Vec3::up()) * angleAxis(pitchDeg, Vec3::right()) *
           angleAxis(rollDeg, Vec3::forward());
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with two cross products; it holds only for a unit
// quaternion.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return {};
    return {x / m, y / m, z / m, w / m};
}

static float wrap360(float deg) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9999f) r = 0.0f;
    return r;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of yaw * pitch * roll: read pitch from the rotated forward's height.
    Vec3 f = *this * Vec3::forward();
    Vec3 u = *this * Vec3::up();
    // Positive pitch tips forward down: at 30 degrees f.y is -0.5, hence the minus.
    float pitch = std::asin(scalar::clamp(-f.y, -1.0f, 1.0f));
    float yaw, roll;
    if (std::fabs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        // Roll: angle of the rotated up against the up of the same yaw and pitch without roll.
        Quat noRoll = angleAxis(yaw * kRad2Deg, Vec3::up()) * angleAxis(pitch * kRad2Deg, Vec3::right());
        Vec3 r0 = noRoll * Vec3::right();
        Vec3 u0 = noRoll * Vec3::up();
        roll = std::atan2(-dot(u, r0), dot(u, u0));
    } else {
        // Looking straight up or down: fold roll into yaw.
        Vec3 r = *this * Vec3::right();
        // Pitch turns about right and leaves it alone, so with roll taken as zero this vector
        // shows the yaw alone.
        yaw = std::atan2(-r.z, r.x);
        roll = 0.0f;
    }
    return {wrap360(pitch * kRad2Deg), wrap360(yaw * kRad2Deg), wrap360(roll * kRad2Deg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-10f) return {};
    Vec3 r = cross(up, f);
    // Forward parallel to up gives no sideways direction, so another axis stands in for up.
    if (r.sqrMagnitude() < 1e-10f) r = cross(Vec3::forward(), f);
    if (r.sqrMagnitude() < 1e-10f) r = Vec3::right();
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch divides by a component that is large enough. A half turn about up has trace -1
    // and m11 = 1, so the m11 branch runs with s = 4 and y = 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = dot(a, b);
    if (d > 0.999999f) return {};
    // Opposite vectors have a zero cross product, so a half turn about some perpendicular axis is
    // used.
    if (d < -0.999999f) {
        Vec3 axis = cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = cross(a, b);
    // Adding 1 to the cosine halves the angle: for vectors 90 degrees apart, c has length 1 and w
    // is 1, which normalizes to 0.707 each.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat slerp(Quat a, Quat b, float t) {
    t = scalar::clamp01(t);
    float d = dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(th) close to zero, so a straight blend is normalized
    // instead.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat rotateTowards(Quat from, Quat to, float maxDeg) {
    float angle = angleBetween(from, to);
    if (angle <= maxDeg || angle == 0.0f) return to;
    // With 90 degrees between them and maxDeg 30, t is 1/3.
    return slerp(from, to, maxDeg / angle);
}

// Follows a critically damped spring. The caller keeps `velocity` between calls, as each step
// continues from it.
float scalar::smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap caps the speed; the spring then aims at a nearer, temporary target.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result has reached or passed the real target: it stops there, and velocity
    // becomes zero.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / std::max(deltaTime, 1e-6f);
    }
    return out;
}

}  // namespace salvo
