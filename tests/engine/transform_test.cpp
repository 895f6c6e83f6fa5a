// Transform conventions: y up, z forward, positive yaw turns right, positive pitch looks down.
#include "engine/scalar.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Compares component by component with an absolute tolerance, because rotated vectors come back
// with rounding error and exact equality would fail.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, EulerConventions) {
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    // Pitching forward by 30 degrees gives (0, -sin 30, cos 30), so the negative y is what makes
    // positive pitch look down.
    expectNear(Quat::euler(30, 0, 0) * Vec3::forward(), {0, -0.5f, 0.8660254f});
    struct Case {
        Vec3 euler;
    };
    for (auto [e] : {Case{{10, 20, 30}}, Case{{350, 200, 5}}, Case{{0, 359, 0}}, Case{{45, 0, 0}}}) {
        // Several angle triples can describe one rotation, so the round trip compares the rebuilt
        // rotation rather than the angles. Only yaw has a promised range, 0 up to but not
        // including 360.
        Vec3 back = Quat::euler(e).eulerAngles();
        EXPECT_LT(angleBetween(Quat::euler(back), Quat::euler(e)), 0.01f) << e.x << " " << e.y << " " << e.z;
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // The signed short way round: 350 to 10 crosses the wrap as +20, not -340.
    EXPECT_NEAR(scalar::deltaAngle(350, 10), 20, 1e-4);
    EXPECT_NEAR(scalar::deltaAngle(10, 350), -20, 1e-4);
}

// The physics sync reads poses through worldPose(): any difference from the separate reads would
// move colliders off the objects they belong to.
TEST(TransformTest, WorldPoseIsExactlyPositionRotationAndScale) {
    Engine e;
    SceneObject* at = nullptr;
    for (int depth = 0; depth < 40; ++depth) {  // past the depth worldPose walks at once
        // Each link becomes the parent of the next, so every pass checks a chain one level deeper;
        // the first has a null parent and is a root.
        at = &e.createObject("link", at);
        float f = static_cast<float>(depth);
        at->transform().setLocalPosition({0.3f * f, 1.0f - 0.1f * f, 0.7f});
        at->transform().setLocalRotation(Quat::euler(7 * f, 13 + f, 3 * f));
        // Every third link mirrors z, so negative scales pile up along the chain together with
        // uneven ones.
        at->transform().setLocalScale({1.0f + 0.01f * f, 0.98f, depth % 3 ? 1.0f : -1.0f});
        Transform::WorldPose pose = at->transform().worldPose();
        EXPECT_TRUE(pose.position == at->transform().position()) << depth;
        EXPECT_TRUE(pose.rotation == at->transform().rotation()) << depth;
        EXPECT_TRUE(pose.scale == at->transform().lossyScale()) << depth;
    }
}

TEST(TransformTest, ParentChildSpaces) {
    Engine e;
    auto& parent = e.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = e.createObject("child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), yaw 90 turns it to (2,
    // 0, 0), and the parent's offset gives (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), Vec3::right());
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // Detaching keeps the world position, so the local one has to be recomputed.
    child.setParent(nullptr);
    expectNear(child.transform().position(), {12, 0, 0});
    child.transform().lookAt({12, 0, 5});
    expectNear(child.transform().forward(), Vec3::forward());
    child.transform().translate({0, 0, 1}, true);
    expectNear(child.transform().position(), {12, 0, 1});
}

TEST(TransformTest, ActiveInHierarchyAndLayers) {
    setLogToStderr(false);
    LogCapture log;
    Engine e;
    auto& a = e.createObject("a");
    auto& b = e.createObject("b", &a);
    a.setActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    b.setLayer(11);
    // Refused with a log line, leaving layer 11 in place.
    b.setLayer(32);
    EXPECT_EQ(b.layer(), 11);
    EXPECT_TRUE(log.contains("layer 32 is outside 0..31"));
    a.setParent(&b);
    EXPECT_TRUE(log.contains("cannot become a child of its own descendant"));
    setLogToStderr(true);
}

TEST(RandomTest, RangesAndDeterminism) {
    Random a(7), b(7);
    bool sawLo = false;
    for (int i = 0; i < 10000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = a.range(2.0f, 2.5f);
        // Drawn and dropped to keep b in step with a; without it the next integers would differ.
        b.range(2.0f, 2.5f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 2.5f);
        sawLo |= v == 0;
    }
    EXPECT_TRUE(sawLo);
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
}  // namespace salvo
