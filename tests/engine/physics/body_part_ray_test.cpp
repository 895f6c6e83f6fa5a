// Rays through the world at a soldier-like body of boxes, a sphere and capsules: the nearest
// part, where and with what normal, and each part once along the ray.
#include <cmath>
#include <string>

#include "physics_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

class BodyPartRays : public testing::EngineTest {
  protected:
    PhysicsWorld& world() { return engine().subsystem<PhysicsWorld>(); }

    // A body turned 30 degrees, 10 % over size, with a wall 3 m behind it.
    void build() {
        loadScene([this](Engine& e) {
            body = &e.createObject("body");
            body->transform().setPosition({2, 0, 8});
            body->transform().setEulerAngles({0, 30, 0});
            body->transform().setLocalScale({kScale, kScale, kScale});
            part<BoxCollider>(e, "Hips", {0, 0.95f, 0})->setSize({0.36f, 0.3f, 0.24f});
            part<BoxCollider>(e, "Chest", {0, 1.32f, 0})->setSize({0.42f, 0.42f, 0.26f});
            auto* head = part<SphereCollider>(e, "Head", {0, 1.6f, 0});
            head->setRadius(0.12f);
            head->setCenter({0, 0.08f, 0});  // the shape sits above the part's origin
            for (auto [name, x] : {std::pair{"LeftLeg", -0.1f}, std::pair{"RightLeg", 0.1f}}) {
                auto* leg = part<CapsuleCollider>(e, name, {x, 0.4f, 0});
                leg->setRadius(0.09f);
                leg->setHeight(0.78f);
            }
            for (auto [name, x] : {std::pair{"LeftArm", -0.3f}, std::pair{"RightArm", 0.3f}}) {
                auto* arm = part<CapsuleCollider>(e, name, {x, 1.25f, 0});
                arm->setRadius(0.07f);
                arm->setHeight(0.6f);
            }
            SceneObject& wall = e.createObject("wall");
            wall.transform().setPosition(body->transform().transformPoint({0, 1, -3}));
            wall.transform().setEulerAngles({0, 30, 0});
            wall.addComponent<BoxCollider>()->setSize({8, 4, 0.5f});
        });
    }
    template <class C>
    C* part(Engine& e, const char* name, Vec3 at) {
        SceneObject& o = e.createObject(name, body);
        o.transform().setLocalPosition(at);
        return o.addComponent<C>();
    }
    // A body point in the world.
    Vec3 at(Vec3 local) const { return body->transform().transformPoint(local); }
    Vec3 forward() const { return body->transform().forward(); }
    Vec3 right() const { return body->transform().right(); }

    static constexpr float kScale = 1.1f;
    SceneObject* body = nullptr;
};

TEST_F(BodyPartRays, TheNearestPartIsHitOnItsSurfaceWithItsNormal) {
    build();
    struct Case {
        const char* name;
        Vec3 from;         // in the body's frame
        Vec3 target;       // in the body's frame; the ray runs from `from` through it
        const char* part;  // the first hit
        float distance;    // in the body's units, to be scaled
        Vec3 normal;       // in the body's frame
    };
    const float headFront = 5 - 0.12f;
    for (Case c : {
             Case{"head from the front", {0, 1.68f, 5}, {0, 1.68f, 0}, "Head", headFront, {0, 0, 1}},
             Case{"head from above", {0, 4, 0}, {0, 1.68f, 0}, "Head", 4 - 1.68f - 0.12f, {0, 1, 0}},
             Case{"chest from the front", {0.05f, 1.3f, 5}, {0.05f, 1.3f, 0}, "Chest", 5 - 0.13f, {0, 0, 1}},
             Case{"chest from behind", {-0.05f, 1.4f, -2}, {-0.05f, 1.4f, 0}, "Chest", 2 - 0.13f, {0, 0, -1}},
             Case{"right arm from the side",
                  {4, 1.2f, 0},
                  {0, 1.2f, 0},
                  "RightArm",
                  4 - 0.3f - 0.07f,
                  {1, 0, 0}},
             Case{"left arm's top cap from above",
                  {-0.3f, 3, 0},
                  {-0.3f, 0, 0},
                  "LeftArm",
                  3 - 1.25f - 0.3f,
                  {0, 1, 0}},
             Case{"hips from the front", {0, 0.95f, 5}, {0, 0.95f, 0}, "Hips", 5 - 0.12f, {0, 0, 1}},
             Case{"left leg from the front",
                  {-0.1f, 0.4f, 5},
                  {-0.1f, 0.4f, 0},
                  "LeftLeg",
                  5 - 0.09f,
                  {0, 0, 1}},
         }) {
        SCOPED_TRACE(c.name);
        Vec3 from = at(c.from), dir = (at(c.target) - from).normalized();
        auto hit = world().raycast(from, dir, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), c.part);
        EXPECT_NEAR(hit->distance, c.distance * kScale, 1e-4f);
        EXPECT_LT(distance(hit->point, from + dir * hit->distance), 1e-4f);
        Vec3 normal = body->transform().transformDirection(c.normal);
        EXPECT_LT(distance(hit->normal, normal), 1e-4f);
    }
}

TEST_F(BodyPartRays, ARayPassesBetweenTheLegsAndPastTheHeadsRimToTheWall) {
    build();
    // The legs stand 2 cm apart, the ray in the middle of the gap; the head's top is 1 cm under
    // the other ray.
    for (auto [from, target] :
         {std::pair{Vec3{0, 0.4f, 5}, Vec3{0, 0.4f, 0}},
          std::pair{Vec3{0, 1.8f + 0.01f / kScale, 5}, Vec3{0, 1.8f + 0.01f / kScale, 0}}}) {
        Vec3 o = at(from);
        auto hit = world().raycast(o, (at(target) - o).normalized(), 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), "wall");
        EXPECT_NEAR(hit->distance, (5 + 3) * kScale - 0.25f, 1e-3f);
    }
}

TEST_F(BodyPartRays, RaycastAllListsEachPartOnceFromTheSideAndSkipsThePartItStartsIn) {
    build();
    Vec3 from = at({2, 1.25f, 0});
    auto hits = world().raycastAll(from, -right(), 10);
    ASSERT_EQ(hits.size(), 3u);
    const char* order[] = {"RightArm", "Chest", "LeftArm"};
    const float near[] = {2 - 0.3f - 0.07f, 2 - 0.21f, 2 + 0.3f - 0.07f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider->object().name(), order[i]);
        EXPECT_NEAR(hits[i].distance, near[i] * kScale, 1e-4f);
        EXPECT_LT(distance(hits[i].normal, right()), 1e-4f);
    }
    // From inside the chest the ray leaves it unseen and meets the left arm.
    auto fromInside = world().raycast(at({0, 1.25f, 0}), -right(), 10);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->collider->object().name(), "LeftArm");
    EXPECT_NEAR(fromInside->distance, (0.3f - 0.07f) * kScale, 1e-4f);
}

}  // namespace
}  // namespace salvo
