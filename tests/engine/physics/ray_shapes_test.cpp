// The closed-form ray entries into boxes, spheres and capsules, against the rigid-body library's
// own ray test on the same shape and pose, and against the shapes' geometry.
#include "engine/physics/ray_shapes.hpp"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace salvo {
namespace {

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 sv(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct Shape {
    enum Kind { Box, Sphere, Capsule } kind;
    Vec3 half;             // box
    float radius = 0;      // sphere, capsule
    float halfHeight = 0;  // capsule: of the straight part

    std::unique_ptr<btCollisionShape> make() const {
        switch (kind) {
            case Box:
                return std::make_unique<btBoxShape>(bt(half));
            case Sphere:
                return std::make_unique<btSphereShape>(radius);
            case Capsule:
                return std::make_unique<btCapsuleShape>(radius, 2 * halfHeight);
        }
        return nullptr;
    }
    std::optional<RayEntry> enter(Vec3 from, Vec3 to) const {
        switch (kind) {
            case Box:
                return rayEnterBox(from, to, half);
            case Sphere:
                return rayEnterSphere(from, to, radius);
            case Capsule:
                return rayEnterCapsule(from, to, radius, halfHeight);
        }
        return std::nullopt;
    }
    // Signed distance from the surface in the shape's frame, negative inside.
    double distance(Vec3 p) const {
        switch (kind) {
            case Box: {
                double qx = std::fabs(p.x) - half.x, qy = std::fabs(p.y) - half.y,
                       qz = std::fabs(p.z) - half.z;
                double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0), oz = std::max(qz, 0.0);
                return std::sqrt(ox * ox + oy * oy + oz * oz) + std::min(std::max({qx, qy, qz}), 0.0);
            }
            case Sphere:
                return std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z) - radius;
            case Capsule: {
                double y = std::clamp(double(p.y), -double(halfHeight), double(halfHeight));
                double dy = p.y - y;
                return std::sqrt(double(p.x) * p.x + dy * dy + double(p.z) * p.z) - radius;
            }
        }
        return 0;
    }
};

// The nearest hit the library's ray test reports, the normal in the world.
struct FirstHit : btCollisionWorld::RayResultCallback {
    float fraction = -1;
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        EXPECT_TRUE(normalInWorldSpace);
        fraction = static_cast<float>(r.m_hitFraction);
        normal = r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

const Shape kChest{Shape::Box, {0.21f, 0.21f, 0.13f}};
const Shape kSandbags{Shape::Box, {1.25f, 0.5f, 0.45f}};
const Shape kHead{Shape::Sphere, {}, 0.12f};
const Shape kArm{Shape::Capsule, {}, 0.1f, 0.2f};

struct Case {
    const char* name;
    const Shape* shape;
    Vec3 from, to;  // in the shape's frame
    bool hits;
    // The library's convex cast stops once the ray is within about a centimetre of the surface,
    // short of it, with a normal that leans on a curve; where the ray meets the surface square on
    // it is exact. A coarse case allows it that centimetre and lean; the geometry checks below hold
    // ours to the exact surface in every case.
    bool coarse = false;
    bool onEdge = false;  // the surface has no single normal there
    // Starts on the surface, which a turned pose leaves a rounding error to one side or the other.
    bool onSurface = false;
};

// Starts `before` metres ahead of `point` along `dir` and ends `after` metres past it.
Case aimed(const char* name, const Shape& s, Vec3 point, Vec3 dir, bool hits, float before = 2,
           float after = 1) {
    Vec3 d = dir.normalized();
    return {name, &s, point - d * before, point + d * after, hits};
}
Case coarse(Case c) {
    c.coarse = true;
    return c;
}
Case edge(Case c) {
    c.onEdge = true;
    return c;
}
Case onSurface(Case c) {
    c.onSurface = true;
    return c;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Boxes: faces head on and at a slant, an edge, misses, starts inside or on the surface.
        aimed("chest front face head on", kChest, {0.05f, 0.02f, 0.13f}, {0, 0, -1}, true),
        aimed("chest top from above", kChest, {0.1f, 0.21f, -0.05f}, {0, -1, 0}, true),
        coarse(aimed("chest side at 45 degrees", kChest, {0.21f, -0.03f, 0.02f}, {-1, 0.2f, -1}, true)),
        coarse(aimed("chest side at a glancing 80 degrees", kChest, {0.21f, 0.0f, -0.04f}, {-0.17f, 0, 1},
                     true)),
        coarse(edge(aimed("chest edge on the diagonal", kChest, {0.21f, 0.21f, 0}, {-1, -1, 0}, true))),
        aimed("chest passed 3 cm beside a corner", kChest, {0.24f, 0.24f, 0}, {0, 0, -1}, false),
        aimed("chest passed below", kChest, {0, -0.3f, 0}, {1, 0, 0.2f}, false),
        {"chest from inside", &kChest, {0, 0, 0}, {1, 0.2f, 0}, false},
        onSurface({"chest from its face inwards", &kChest, {0.21f, 0, 0}, {-1, 0, 0}, false}),
        onSurface({"chest from its face outwards", &kChest, {0.21f, 0, 0}, {2, 0, 0}, false}),
        {"chest ends short of it", &kChest, {0, 0, 3}, {0, 0, 0.5f}, false},
        coarse(edge(onSurface({"chest along its top face", &kChest, {-2, 0.21f, 0}, {2, 0.21f, 0}, true}))),
        aimed("sandbags top from 60 m", kSandbags, {0.3f, 0.5f, 0.1f}, {0.2f, -1, 0.1f}, true, 60, 2),
        aimed("sandbags long face from behind", kSandbags, {-0.6f, -0.1f, -0.45f}, {0.3f, 0.1f, 1}, true),
        // Spheres: by how far the line passes from the centre.
        aimed("head dead centre", kHead, {0, 0, 0.12f}, {0, 0, -1}, true),
        coarse(aimed("head half way out", kHead, {0.06f, std::sqrt(0.12f * 0.12f - 0.06f * 0.06f), 0},
                     {0, -1, 0}, true)),
        coarse(aimed("head from 50 m", kHead, {0, 0.05f, std::sqrt(0.12f * 0.12f - 0.05f * 0.05f)},
                     {0, 0, -1}, true, 50, 1)),
        coarse(aimed("head near its rim", kHead, {-std::sqrt(0.12f * 0.12f - 0.115f * 0.115f), 0.115f, 0},
                     {1, 0, 0}, true)),
        aimed("head passed 5 mm above", kHead, {0, 0.125f, 0}, {1, 0, 0}, false),
        {"head from inside", &kHead, {0.02f, 0, 0}, {2, 0, 0}, false},
        onSurface({"head from its surface inwards", &kHead, {-0.12f, 0, 0}, {2, 0, 0}, false}),
        onSurface({"head ends on its surface", &kHead, {-2, 0, 0}, {-0.12f, 0, 0}, false}),
        // Capsules: the straight side, the caps, along the axis, starts inside.
        aimed("arm side square on", kArm, {-0.1f, 0.05f, 0}, {1, 0, 0}, true),
        coarse(aimed("arm side at a slant", kArm, {0.06f, -0.1f, 0.08f}, {-0.6f, 0.3f, -1}, true)),
        aimed("arm top cap along the axis", kArm, {0, 0.3f, 0}, {0, -1, 0}, true),
        coarse(aimed("arm top cap off the axis", kArm,
                     {0.05f, 0.2f + std::sqrt(0.01f - 0.0025f - 0.0009f), 0.03f}, {0, -1, 0}, true)),
        coarse(
            aimed("arm bottom cap from below aside", kArm, {0.06f, -0.2f - 0.08f, 0}, {-0.3f, 1, 0}, true)),
        coarse(
            aimed("arm just over the seam", kArm, {-std::sqrt(0.01f - 0.0001f), 0.21f, 0}, {1, 0, 0}, true)),
        aimed("arm passed alongside the axis", kArm, {0.15f, 0, 0}, {0, -1, 0}, false),
        aimed("arm passed 2 cm beside", kArm, {0, 0, 0.12f}, {1, 0, 0}, false),
        {"arm from inside its cap", &kArm, {0, 0.25f, 0}, {0, 2, 0.5f}, false},
        {"arm from inside its side", &kArm, {0.05f, 0, 0}, {2, 0, 0}, false},
    };
    return all;
}

// The shapes' poses: offset, turned about a slanted axis.
const std::vector<btTransform>& poses() {
    static const std::vector<btTransform> all = {
        btTransform::getIdentity(),
        btTransform(btQuaternion(btVector3(0, 1, 0), 0.52f), btVector3(1, 1.3f, 2)),
        btTransform(btQuaternion(btVector3(0.3f, 1, -0.4f).normalized(), 2.1f), btVector3(-7.5f, 0.4f, 31)),
    };
    return all;
}

TEST(RayShapes, EntriesMatchTheLibrarysRayTestOnTheSameShapeAndPose) {
    for (const Case& c : cases()) {
        auto shape = c.shape->make();
        for (size_t p = 0; p < (c.onSurface ? 1 : poses().size()); ++p) {
            SCOPED_TRACE(std::string(c.name) + ", pose " + std::to_string(p));
            const btTransform& pose = poses()[p];
            btVector3 from = pose(bt(c.from)), to = pose(bt(c.to));
            btCollisionObject object;
            object.setCollisionShape(shape.get());
            object.setWorldTransform(pose);
            FirstHit theirs;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &object,
                                            shape.get(), pose, theirs);
            std::optional<RayEntry> ours = c.shape->enter(sv(pose.invXform(from)), sv(pose.invXform(to)));

            EXPECT_EQ(ours.has_value(), c.hits);
            EXPECT_EQ(theirs.fraction >= 0, c.hits) << theirs.fraction;
            if (!ours || theirs.fraction < 0) continue;
            float length = (to - from).length();
            EXPECT_NEAR(ours->fraction, theirs.fraction, c.coarse ? 0.012f / length : 1e-4f);
            Vec3 normal = sv(pose.getBasis() * bt(ours->normal));
            EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-5f);
            EXPECT_LT((normal - sv(theirs.normal)).magnitude(), c.coarse ? 0.25f : 1e-3f)
                << "theirs " << theirs.normal.x() << " " << theirs.normal.y() << " " << theirs.normal.z();
        }
    }
}

TEST(RayShapes, EntriesLieOnTheSurfaceWithItsOutwardNormal) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Shape& s = *c.shape;
        std::optional<RayEntry> hit = s.enter(c.from, c.to);
        float length = (c.to - c.from).magnitude();
        auto at = [&](float fraction) { return lerp(c.from, c.to, fraction); };
        if (s.distance(c.from) <= 1e-6) {
            EXPECT_FALSE(hit) << "a ray from inside or on the surface enters nothing";
            continue;
        }
        // Nothing of the ray before the entry (or of the whole ray, for a miss) is inside.
        float until = hit ? hit->fraction : 1.0f;
        for (int i = 0; i <= 1000; ++i) {
            float f = until * static_cast<float>(i) / 1000;
            EXPECT_GT(s.distance(at(f)), -1e-5) << "at " << f;
        }
        if (!hit) continue;
        Vec3 point = at(hit->fraction);
        EXPECT_NEAR(s.distance(point), 0.0, 1e-5 * std::max(1.0f, length / 10));
        Vec3 beyond = at(std::min(1.0f, hit->fraction + 1e-3f / length));
        EXPECT_LE(s.distance(beyond), 1e-6) << "the ray goes in (or along a face)";
        if (c.onEdge) continue;
        // The normal is the surface's: the way its distance grows.
        const float h = 1e-3f;
        Vec3 gradient{
            static_cast<float>(s.distance(point + Vec3{h, 0, 0}) - s.distance(point - Vec3{h, 0, 0})),
            static_cast<float>(s.distance(point + Vec3{0, h, 0}) - s.distance(point - Vec3{0, h, 0})),
            static_cast<float>(s.distance(point + Vec3{0, 0, h}) - s.distance(point - Vec3{0, 0, h}))};
        EXPECT_LT((hit->normal - gradient.normalized()).magnitude(), 2e-3f);
    }
}

TEST(RayShapes, AnEdgeHitTakesTheMeanOfItsFacesAndARayOfNoLengthNothing) {
    auto hit = rayEnterBox({-1, -1, 0}, {1, 1, 0}, {0.5f, 0.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->fraction, 0.25f, 1e-6f);
    EXPECT_NEAR(hit->normal.x, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(hit->normal.y, -std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(hit->normal.z, 0.0f);
    EXPECT_FALSE(rayEnterBox({0, 0, 2}, {0, 0, 2}, {0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(rayEnterSphere({0, 0, 2}, {0, 0, 2}, 0.5f));
    EXPECT_FALSE(rayEnterCapsule({0, 0, 2}, {0, 0, 2}, 0.5f, 1));
    // A capsule no longer than its width is a ball.
    auto ball = rayEnterCapsule({0, 3, 0}, {0, -3, 0}, 0.5f, 0);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->fraction, 2.5f / 6, 1e-6f);
    EXPECT_NEAR(ball->normal.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace salvo
