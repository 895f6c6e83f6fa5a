// Ray casts, sphere casts and overlaps: masks, triggers, the default ray layers, ordering.
#include <cmath>

#include "physics_scene.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using testing::addBox;
using testing::addSphere;

// Casts rays and spheres and runs overlap tests against small scenes whose hit distances can be
// worked out by hand. Several tests share the row of boxes that `buildLine()` sets up and must
// call it first, since it fills the collider pointers they compare hits with; the others load a
// scene of their own. Queries run straight after the load, or after a change to a transform, scale
// or enabled state, mostly without stepping the engine.
class Queries : public testing::EngineTest {
  protected:
    PhysicsWorld& world() { return engine().subsystem<PhysicsWorld>(); }
    // Along +z: a trigger volume at z 3, a layer-5 wall at z 5, a layer-2 wall at z 7, a wall at z 10.
    void buildLine() {
        loadScene([this](Engine& e) {
            // Sizes are full extents, so a box 0.5 deep centred at z 5 has its front face at 4.75.
            trigger = &addBox(e, "zone", {0, 0, 3}, {2, 2, 0.5f}, 0, true);
            near = &addBox(e, "near", {0, 0, 5}, {2, 2, 0.5f}, 5);
            ignored = &addBox(e, "ignoreRay", {0, 0, 7}, {2, 2, 0.5f}, kIgnoreRaycastLayer);
            far = &addBox(e, "far", {0, 0, 10}, {2, 2, 0.5f});
        });
    }
    // Null until `buildLine()` runs. These only point at components of the loaded scene and own
    // nothing.
    Collider* trigger = nullptr;
    Collider* near = nullptr;
    Collider* ignored = nullptr;
    Collider* far = nullptr;
};

TEST_F(Queries, RaycastReportsTheFirstSolidHitWithPointNormalAndDistance) {
    buildLine();
    auto hit = world().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near) << "the trigger volume in front does not block the ray";
    // The face is at 5 - 0.25 = 4.75, and the normal points back towards the ray's origin.
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->rigidBody, nullptr);

    auto withTriggers =
        world().raycast({0, 0, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers, TriggerQuery::Include);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, trigger);

    // Falls 0.05 short of the face at 4.75, so the limit is tested against the surface, not the
    // box's centre at 5.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 4.7f)) << "the wall lies beyond the maximum distance";
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(Queries, LayerMasksAndTheDefaultRayLayers) {
    buildLine();
    struct Case {
        uint32_t mask;
        const char* expectFirst;
    };
    // Each mask removes or keeps one wall of the row: without layer 5 the next is the layer-2 wall
    // at z 7, and with layer 2 gone as well only the one at z 10 is left. Nothing in the row is on
    // layer 11. The trigger volume never comes first, because these casts don't ask for triggers.
    for (Case c : {Case{kDefaultRaycastLayers, "near"}, Case{kAllLayers & ~layerBit(5), "ignoreRay"},
                   Case{kDefaultRaycastLayers & ~layerBit(5), "far"},
                   Case{layerBit(kIgnoreRaycastLayer), "ignoreRay"}, Case{layerBit(11), nullptr}}) {
        auto hit = world().raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask);
        if (!c.expectFirst) {
            EXPECT_FALSE(hit) << std::hex << c.mask;
        } else {
            ASSERT_TRUE(hit) << std::hex << c.mask;
            EXPECT_EQ(hit->collider->object().name(), c.expectFirst) << std::hex << c.mask;
        }
    }
    auto all = world().raycastAll({0, 0, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers & ~layerBit(5));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider, far);
    // All 32 bits set except bit 2, whose value is 4.
    EXPECT_EQ(kDefaultRaycastLayers, 0xFFFFFFFBu);
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    buildLine();
    // Both arguments are needed to get four hits: the mask lets in the layer-2 wall and the flag
    // the trigger volume.
    auto hits = world().raycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, TriggerQuery::Include);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, near);
    EXPECT_EQ(hits[2].collider, ignored);
    EXPECT_EQ(hits[3].collider, far);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    EXPECT_EQ(world().raycastAll({0, 0, 0}, {0, 0, 1}, 100).size(), 2u) << "no trigger, no layer 2";
}

TEST_F(Queries, RaysSeeMovedAndDisabledCollidersAtOnceAndSkipTheOneTheyStartIn) {
    buildLine();
    near->transform().setPosition({0, 0, 2});
    auto hit = world().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // 2 - 0.25 = 1.75, with no engine step between the move and the cast.
    EXPECT_NEAR(hit->distance, 1.75f, 1e-3f) << "a moved transform is read before the query";

    near->setEnabled(false);
    hit = world().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);

    // The origin is the centre of `far`, and `near` is disabled by now. All layers are asked for
    // so that the layer-2 wall at z 7 can be the next hit.
    hit = world().raycast({0, 0, 10}, {0, 0, -1}, 100, kAllLayers);
    ASSERT_TRUE(hit) << "starting inside 'far' the ray goes on";
    EXPECT_EQ(hit->collider, ignored);
}

TEST_F(Queries, RaysSeeACollidersMoveThroughItsParentsAndNothingElseGoesStale) {
    SceneObject* rig = nullptr;
    BoxCollider* part = nullptr;
    BoxCollider* still = nullptr;
    loadScene([&](Engine& e) {
        rig = &e.createObject("rig");
        SceneObject& arm = e.createObject("arm", rig);
        part = &testing::addBox(e, "hand", {0, 0, 0}, {1, 1, 1});
        part->object().setParent(&arm, false);
        still = &testing::addBox(e, "post", {5, 0, 0}, {1, 1, 1});
    });
    for (float z : {3.0f, 6.0f, 9.0f}) {
        // The grandparent moves; the collider's own transform never changes.
        rig->transform().setPosition({0, 0, z});
        auto hit = world().raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, part);
        EXPECT_NEAR(hit->distance, z - 0.5f, 1e-3f);
        // The post never moves, so finding it after each move of the rig shows that refreshing one
        // collider does not lose the others.
        hit = world().raycast({5, 0, -5}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, still);
    }
}

// A moved collider's broadphase bounds keep some room around it; hits still follow the shape,
// for moves smaller and larger than that room.
TEST_F(Queries, RaysFollowACollidersSmallMovesByItsShape) {
    BoxCollider* box = nullptr;
    loadScene([&](Engine& e) { box = &testing::addBox(e, "box", {0, 0, 5}, {1, 1, 1}); });
    // A kinematic body is not pushed by gravity or forces, so the box stays where the test puts it
    // through the steps below.
    box->object().addComponent<RigidBody>()->setKinematic(true);
    engine().step();
    // The moves between entries range from 0.02 to 0.7, and the last one goes back by 0.03.
    for (float x : {0.02f, 0.05f, 0.1f, 0.12f, 0.3f, 1.0f, 0.97f}) {
        box->transform().setPosition({x, 0, 5});
        // Grazing rays just inside and just outside the box's side at x - 0.5.
        auto in = world().raycast({x - 0.49f, 0, 0}, {0, 0, 1});
        // With x at 1 the side is at 0.5: the first ray, at 0.51, must hit and this one, at 0.48,
        // must miss.
        auto out = world().raycast({x - 0.52f, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(in) << x;
        EXPECT_NEAR(in->distance, 4.5f, 1e-3f) << x;
        EXPECT_FALSE(out) << x;
        // Stepping comes after the casts, so each move is first seen by a query and only then by
        // the simulation.
        engine().step();
    }
}

TEST_F(Queries, BadInputFindsNothing) {
    buildLine();
    float nan = std::nanf("");
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, -1));
    // NaN compares false with everything, so a check for a negative distance alone would let it
    // through.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, nan));
    EXPECT_FALSE(world().raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(world().sphereCast({0, 0, 0}, -1, {0, 0, 1}));
    // The point is the centre of `near`, yet a zero radius finds nothing.
    EXPECT_TRUE(world().overlapSphere({0, 0, 5}, 0).empty());

    near->transform().setLocalScale({0, 1, 1});
    EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->collider, far) << "a flattened box leaves the world";
    EXPECT_TRUE(log_->contains("has an empty shape"));
    near->transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->collider, near) << "and comes back with its size";
}

TEST_F(Queries, SphereCastsHitWhatTheRayMissesAndHonourMasksAndTriggers) {
    SphereCollider* post = nullptr;
    SphereCollider* zone = nullptr;
    SphereCollider* other = nullptr;
    loadScene([&](Engine& e) {
        post = &addSphere(e, "post", {0.8f, 0, 5}, 0.5f);  // beside the centre line
        zone = &addSphere(e, "zone", {0, 0, 3}, 0.5f, 0, true);
        other = &addSphere(e, "other", {0, 0, 8}, 0.5f, 13);
    });
    // The post spans x 0.3 to 1.3, so a ray along x 0 misses it by 0.3.
    EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->collider, other) << "the thin ray passes the post";
    auto hit = world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, post);
    // The spheres touch when their centres are 0.5 + 0.5 = 1 apart. With 0.8 of that sideways, 0.6
    // is left along z, so contact comes at 5 - 0.6 = 4.4.
    EXPECT_GT(hit->distance, 4.0f);
    EXPECT_LT(hit->distance, 5.0f);

    auto layer13 = world().sphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 750, layerBit(13));
    ASSERT_TRUE(layer13);
    EXPECT_EQ(layer13->collider, other);
    // The distance is how far the sphere's centre travels, so both radii come off: 7.3.
    EXPECT_NEAR(layer13->distance, 8 - 0.5f - 0.2f, 1e-2f);

    auto all = world().sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, post);
    EXPECT_EQ(all[1].collider, other);
    auto withZone = world().sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 20, kAllLayers, TriggerQuery::Include);
    ASSERT_EQ(withZone.size(), 3u);
    EXPECT_EQ(withZone[0].collider, zone);
    // The post is first touched at 4.4, beyond the limit of 3. The zone would be touched at 2, but
    // it is a trigger and is left out by default.
    EXPECT_TRUE(world().sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 3.0f).empty());
}

TEST_F(Queries, OverlapSphereFindsTouchingCollidersInJoinOrder) {
    std::vector<Collider*> made;
    loadScene([&](Engine& e) {
        made.push_back(&addBox(e, "barrel", {3, 0, 0}, {1, 1, 1}, 28));
        made.push_back(&addSphere(e, "soldier", {0, 0, 2}, 0.5f, 13));
        made.push_back(&addBox(e, "pickup", {-2, 0, 0}, {1, 1, 1}, 0, true));
        made.push_back(&addBox(e, "distant", {20, 0, 0}, {1, 1, 1}, 28));
    });
    auto found = world().overlapSphere({0, 0, 0}, 3.0f);
    ASSERT_EQ(found.size(), 2u);
    // The barrel comes first although its surface is 2.5 away and the soldier's 1.5: results
    // follow the order of creation, not distance.
    EXPECT_EQ(found[0], made[0]) << "the barrel's face at x 2.5 is inside the radius";
    EXPECT_EQ(found[1], made[1]);
    // The distant box is on layer 28 too, but its nearest face is 19.5 away.
    EXPECT_EQ(world().overlapSphere({0, 0, 0}, 3.0f, layerBit(28)), std::vector<Collider*>{made[0]});
    auto withTriggers = world().overlapSphere({0, 0, 0}, 3.0f, kAllLayers, TriggerQuery::Include);
    EXPECT_EQ(withTriggers.size(), 3u);
    EXPECT_TRUE(world().overlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(Queries, MeshCollidersAreHitFromEitherSide) {
    MeshCollider* floor = nullptr;
    loadScene([&](Engine& e) {
        auto& o = e.createObject("floor");
        floor = o.addComponent<MeshCollider>();
        // Two triangles that share the diagonal from corner 0 to corner 2. The rays at x 1, z 1
        // land exactly on that seam, so a gap between the triangles would show up as a miss.
        floor->setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3});
    });
    auto down = world().raycast({1, 3, 1}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, floor);
    EXPECT_NEAR(down->distance, 3.0f, 1e-3f);
    EXPECT_TRUE(world().raycast({1, -3, 1}, {0, 1, 0}));
}

TEST_F(Queries, MeshWithIndicesPastItsVerticesDropsThoseTrianglesWithALogLine) {
    MeshCollider* floor = nullptr;
    loadScene([&](Engine& e) {
        floor = e.createObject("floor").addComponent<MeshCollider>();
        // Valid indices are 0 to 2. The 7 costs the whole second triangle, leaving the three
        // indices of the first.
        floor->setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}}, {0, 1, 2, 0, 2, 7});
    });
    EXPECT_TRUE(log_->contains("index past the 3 vertices"));
    EXPECT_EQ(floor->indices().size(), 3u);
    // This point lies within the triangle that was kept, so the mesh still collides after the bad
    // one is dropped.
    EXPECT_TRUE(world().raycast({3, 3, -3}, {0, -1, 0}));
}

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

TEST_F(Queries, ACrowdedWorldStillFindsFarHitsAtTheirDistance) {
    // The spheres form a grid of 50 by 42 at y 100, far above the ray: they raise the collider
    // count without getting in its way.
    loadScene([](Engine& e) {
        for (int i = 0; i < 2100; ++i)  // enough colliders for long rays to be cast in pieces
            testing::addSphere(e, "clutter", {static_cast<float>(i % 50), 100, static_cast<float>(i / 50)},
                               0.2f);
        testing::addBox(e, "far wall", {0, 0, 50}, {4, 4, 1});
    });
    auto hit = world().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "far wall");
    // Measured from the ray's own origin to the face at 50 - 0.5, even when the hit is found in a
    // later piece of the ray.
    EXPECT_NEAR(hit->distance, 49.5f, 1e-2f);
    EXPECT_NEAR(hit->point.z, 49.5f, 1e-2f);
}

}  // namespace
}  // namespace salvo
