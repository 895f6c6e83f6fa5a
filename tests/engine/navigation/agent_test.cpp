// The navigation mesh and its agents: walking round obstacles, remaining distance, arrival,
// destinations off the mesh, the stopped flag, time scale 0, rebuilding, chasing a moving target.
#include <cmath>

#include "engine/engine.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Builds small worlds from boxes flagged navigationStatic and checks how an agent plans and walks
// on the mesh made from them. The mesh is made while a scene loads, so a box added afterwards
// counts only once nav().build() has run. Tests set a destination, step the engine at 60 frames a
// second and read the position, velocity and remaining distance. Boxes are placed by their centre
// and full size.
BoxCollider& staticBox(Engine& e, const std::string& name, Vec3 pos, Vec3 size) {
    auto& o = e.createObject(name);
    o.transform().setPosition(pos);
    auto* c = o.addComponent<BoxCollider>();
    c->setSize(size);
    c->navigationStatic = true;
    return *c;
}

class Agents : public testing::EngineTest {
  protected:
    NavigationAgent* agent = nullptr;
    // A 20 m floor (top at y 0) with a wall across x 0 from z -5 to 5; the agent starts at x -5.
    void build(float stopping = 0.0f) {
        loadScene([this, stopping](Engine& e) {
            staticBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
            staticBox(e, "wall", {0, 1, 0}, {1, 2, 10});
            auto& soldier = e.createObject("soldier");
            soldier.transform().setPosition({-5, 0, 0});
            agent = soldier.addComponent<NavigationAgent>();
            agent->speed = 2.0f;
            agent->stoppingDistance = stopping;
        });
    }
    NavigationWorld& nav() { return engine().subsystem<NavigationWorld>(); }
    Vec3 pos() const { return agent->transform().position(); }
    static float pathLength(const std::vector<Vec3>& corners) {
        float d = 0;
        for (size_t i = 1; i < corners.size(); ++i) d += distance(corners[i - 1], corners[i]);
        return d;
    }
    // The agent's path against a fresh search from where it stands to `target`.
    void expectFreshPath(Vec3 target, const std::string& when) {
        auto fresh = nav().findPath(pos(), target);
        const auto& kept = agent->pathCorners();
        ASSERT_EQ(kept.size(), fresh.size()) << when;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_LT(distance(kept[i], fresh[i]), 1e-4f) << when << ", corner " << i;
    }
    // Sets the destination to `target(frame)` every frame, as a chaser does, for `frames` frames,
    // comparing the path with a fresh search every few frames.
    template <class Target>
    void chase(Target target, int frames, const std::string& name) {
        for (int f = 0; f < frames; ++f) {
            Vec3 t = target(f);
            ASSERT_TRUE(agent->setDestination(t)) << name << ", frame " << f;
            if (f % 15 == 0) expectFreshPath(t, name + ", frame " + std::to_string(f));
            engine().step();
        }
    }
};

TEST_F(Agents, WalksAroundTheWallReportingRemainingDistanceUntilItArrives) {
    build(0.5f);
    ASSERT_TRUE(nav().hasMesh()) << "built when the scene loaded";
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_GT(agent->pathCorners().size(), 2u) << "the straight line is blocked";
    float total = agent->remainingDistance();
    // The straight line is 10 m. Even a route just touching the wall's end at (0, 5) takes 2 *
    // sqrt(50) = 14.1 m, so 12 tells the two apart.
    EXPECT_GT(total, 12.0f) << "around the end of the wall, not through it";
    EXPECT_NEAR(total, pathLength(agent->pathCorners()), 1e-3f);

    float last = total;
    bool monotonic = true;
    bool throughWall = false;
    int frames = 0;
    // The cap of 1800 frames, or 30 s, ends the loop for an agent that never arrives, and the
    // checks below then fail instead of the test hanging.
    for (; frames < 60 * 30 && agent->remainingDistance() > agent->stoppingDistance; ++frames) {
        engine().step();
        float now = agent->remainingDistance();
        monotonic = monotonic && now <= last + 1e-4f;
        last = now;
        Vec3 p = pos();
        // Tests the agent's centre against the wall's footprint every frame, since the end
        // position alone could not show a shortcut through it.
        throughWall = throughWall || (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 5.0f);
    }
    EXPECT_TRUE(monotonic);
    EXPECT_FALSE(throughWall);
    EXPECT_LE(agent->remainingDistance(), 0.5f + 1e-3f);
    EXPECT_NEAR(distance(pos(), {5, 0, 0}), 0.5f, 0.05f) << "stops at the stopping distance";
    float seconds = static_cast<float>(frames) / 60.0f;
    // For a 14.5 m path this expects (14.5 - 0.5) / 2 = 7 s. The 0.6 s tolerance covers the time
    // spent speeding up.
    EXPECT_NEAR(seconds, (total - 0.5f) / 2.0f, 0.6f) << "walks at its speed, after speeding up";
    engine().runFrames(30);
    EXPECT_EQ(agent->velocity(), Vec3{});
    EXPECT_NEAR(distance(pos(), {5, 0, 0}), 0.5f, 0.05f);
}

TEST_F(Agents, ADestinationOffTheMeshGoesToTheNearestReachablePoint) {
    build();
    ASSERT_TRUE(agent->setDestination({-5, 0, 30}));  // 20 m past the floor's edge
    EXPECT_NEAR(agent->destination().z, 10 - 0.5f, 0.3f) << "the floor's edge, less the agent radius";
    EXPECT_NEAR(agent->destination().x, -5, 0.3f);
    ASSERT_TRUE(agent->setDestination({0, 1, 2}));  // inside the wall
    // The target is on the wall's middle line, so either side is equally near and only the
    // absolute x is checked: half the wall, 0.5, plus the agent radius, 0.5.
    EXPECT_NEAR(std::fabs(agent->destination().x), 1.0f, 0.3f) << "beside the wall";

    // A platform nobody can walk up to: the path ends at the closest point that can be reached.
    staticBox(engine(), "platform", {-5, 2.5f, -20}, {4, 5, 4});
    // The platform was added after the load, so the mesh does not know it until this rebuild.
    ASSERT_TRUE(nav().build());
    ASSERT_TRUE(agent->setDestination({-5, 5, -20}));
    // The walk to the floor's edge is about 9.5 m, or roughly 5 s at 2 m/s, so 10 s leaves time to
    // arrive and settle.
    engine().runSeconds(10);
    EXPECT_NEAR(pos().y, 0.0f, 0.01f) << "on the floor, not a cell above it";
    EXPECT_NEAR(pos().z, -10 + 0.5f, 0.5f);
}

TEST_F(Agents, StoppedAgentsAndTimeScaleZeroHoldStill) {
    build();
    agent->setDestination({5, 0, 0});
    engine().runSeconds(1);
    // Makes sure the agent is really moving first, or the checks for standing still would prove
    // nothing.
    ASSERT_GT(agent->velocity().magnitude(), 1.0f);
    Vec3 here = pos();
    float left = agent->remainingDistance();

    agent->setStopped(true);
    engine().runSeconds(1);
    EXPECT_EQ(pos(), here);
    EXPECT_EQ(agent->velocity(), Vec3{});
    EXPECT_FLOAT_EQ(agent->remainingDistance(), left) << "the path is kept";

    agent->setStopped(false);
    // The stopped flag is cleared before this, so only the time scale can be holding the agent.
    engine().time().timeScale = 0;
    engine().runFrames(60);
    EXPECT_EQ(pos(), here);

    engine().time().timeScale = 1;
    // Starts the speed-up from a known zero. One frame later the speed is still under 0.2 of the
    // full 2 m/s, so it is not reached at once.
    agent->setVelocity({});
    engine().step();
    EXPECT_LT(agent->velocity().magnitude(), 0.2f) << "speeds up again from zero";
    EXPECT_LT(agent->remainingDistance(), left);
}

TEST_F(Agents, RebuildingOnDemandSeesNewObstaclesAndDisabledAgentsRefuseDestinations) {
    build();
    // At z 6 the line clears the wall, which ends at z 5, even with the 0.5 m agent radius added.
    auto before = nav().findPath({-5, 0, 6}, {5, 0, 6});
    EXPECT_NEAR(pathLength(before), 10.0f, 0.2f) << "straight, past the wall's end";
    // Covers z 5 to 10, closing the gap between the wall's end and the floor's edge. The way left
    // is round z -5, about 24 m.
    staticBox(engine(), "second", {0, 1, 7.5f}, {1, 2, 5});
    ASSERT_TRUE(nav().build());
    auto after = nav().findPath({-5, 0, 6}, {5, 0, 6});
    EXPECT_GT(pathLength(after), 12.0f) << "now round the other end of the first wall";

    agent->setEnabled(false);
    EXPECT_FALSE(agent->setDestination({5, 0, 0}));
    EXPECT_TRUE(log_->contains("a destination needs an enabled agent"));
}

TEST_F(Agents, AChaserFollowsAMovingTargetAsAFreshSearchWouldAndReachesIt) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 perFrame;
    };
    // Behind the wall, the agent walking round its end across polygons of its path: a target
    // creeping on its own polygon, one walking away from the wall, one walking along the far side
    // past the wall's end onto other polygons.
    const Case cases[] = {
        {"creeping", {5, 0, 1}, {0, 0, 0.0005f}},
        {"walking away", {3, 0, -1}, {0.008f, 0, -0.008f}},
        {"walking past the wall's end", {4, 0, -2}, {-0.005f, 0, 0.02f}},
    };
    for (const Case& c : cases) {
        build();
        constexpr int kMoving = 300;
        auto target = [&](int f) { return c.from + c.perFrame * static_cast<float>(std::min(f, kMoving)); };
        chase(target, 60 * 12, c.name);
        EXPECT_LT(distance(pos(), target(kMoving)), 0.02f) << c.name << ": reaches it";
        EXPECT_LT(agent->remainingDistance(), 0.02f) << c.name;
    }
}

TEST_F(Agents, ATargetThatJumpsElsewhereIsSearchedForAfresh) {
    build();
    // On the agent's own side of the wall first: a straight way.
    chase([](int f) { return Vec3{-3, 0, -2 + 0.001f * static_cast<float>(f)}; }, 30, "near");
    EXPECT_EQ(agent->pathCorners().size(), 2u);
    // Behind the wall: round its end, not straight at it.
    Vec3 behind{3, 0, -2};
    ASSERT_TRUE(agent->setDestination(behind));
    EXPECT_GT(agent->pathCorners().size(), 2u);
    EXPECT_GT(agent->remainingDistance(), distance(pos(), behind) + 1.0f);
    EXPECT_LT(distance(agent->destination(), behind), 0.01f);
    expectFreshPath(behind, "behind the wall");
    // And back to where it was: the path of the search behind the wall does not lead there.
    Vec3 back{-3, 0, -1.97f};
    ASSERT_TRUE(agent->setDestination(back));
    expectFreshPath(back, "back");
    EXPECT_EQ(agent->pathCorners().size(), 2u);
}

TEST_F(Agents, ATargetThatWalksFarOnItsPolygonIsFollowedTheShorterWay) {
    build();
    // Behind the wall, from near its +z end to near its -z end, faster than the agent walks.
    auto target = [](int f) { return Vec3{2, 0, std::max(-4.0f, 4 - 0.1f * static_cast<float>(f))}; };
    chase(target, 90, "walking");
    ASSERT_TRUE(agent->setDestination(target(90)));
    expectFreshPath(target(90), "the target stopped");
    ASSERT_GE(agent->pathCorners().size(), 3u);
    EXPECT_LT(agent->pathCorners()[1].z, -5.0f) << "round the -z end, now the nearer";
}

TEST_F(Agents, ATargetMovedOutOfReachEndsTheChaseAtTheNearestReachablePoint) {
    build();
    staticBox(engine(), "platform", {-5, 2.5f, -20}, {4, 5, 4});
    ASSERT_TRUE(nav().build());
    // Along the floor towards the platform, then up onto it, where nobody can walk.
    chase([](int f) { return Vec3{-5, 0, -2 - 0.01f * static_cast<float>(f)}; }, 120, "on the floor");
    auto onTop = [](int f) { return Vec3{-5 + 0.001f * static_cast<float>(f), 5, -20}; };
    chase(onTop, 60 * 8, "on the platform");
    EXPECT_NEAR(agent->destination().z, -10 + 0.5f, 0.5f) << "the floor's edge below the platform";
    EXPECT_NEAR(pos().z, -10 + 0.5f, 0.5f);
    EXPECT_NEAR(pos().y, 0.0f, 0.01f);
    // Back within reach: the chase goes on to it.
    Vec3 down{-5, 0, -6};
    chase([&](int) { return down; }, 60 * 4, "back on the floor");
    EXPECT_LT(distance(pos(), down), 0.02f);
}

TEST_F(Agents, ARebuiltOrClearedMeshIsSearchedAfreshNotThroughTheOldPolygons) {
    build();
    const Vec3 target{5, 0, 3};
    chase([&](int) { return target; }, 60, "before");
    ASSERT_GT(pos().z, 0.0f) << "heading round the wall's +z end";

    // The wall grows at its other end. The rebuilt mesh numbers its polygons much as the old one
    // did, so the old path's polygons, taken by their numbers, would not lead to the target.
    staticBox(engine(), "longer", {0, 1, -6}, {1, 2, 1});
    ASSERT_TRUE(nav().build());
    ASSERT_TRUE(agent->hasPath());
    expectFreshPath(target, "the wall longer");
    chase([&](int) { return target; }, 30, "after the wall grew");

    // A new wall closes that end: the destination kept is now round the other end. The rebuild
    // finds the way for it at once, through the new polygons only.
    staticBox(engine(), "closing", {0, 1, 7.5f}, {1, 2, 5});
    ASSERT_TRUE(nav().build());
    ASSERT_TRUE(agent->hasPath());
    expectFreshPath(target, "rebuilt");
    for (Vec3 corner : agent->pathCorners()) EXPECT_LT(corner.z, 5.0f) << "not through the new wall";
    EXPECT_GT(agent->remainingDistance(), 15.0f);
    chase([&](int) { return target; }, 30, "after the rebuild");

    // Cleared, the destination waits for a mesh and is searched for on the next one.
    nav().clear();
    EXPECT_TRUE(agent->setDestination(target));
    EXPECT_TRUE(agent->pathPending());
    engine().runFrames(10);
    ASSERT_TRUE(nav().build());
    EXPECT_FALSE(agent->pathPending());
    expectFreshPath(target, "cleared and rebuilt");
    chase([&](int) { return target; }, 60 * 15, "after clearing");
    EXPECT_LT(distance(pos(), target), 0.02f);
    EXPECT_FALSE(log_->contains("not near the navigation mesh"));
}

TEST_F(Agents, ASceneWithoutStaticGeometryOrAgentsSaysNothing) {
    loadScene([](Engine& e) { e.createObject("crate").addComponent<BoxCollider>(); });
    EXPECT_FALSE(nav().hasMesh());
    EXPECT_FALSE(log_->contains("navigation mesh"));
}

TEST_F(Agents, ASceneWithoutStaticGeometryLogsAndItsAgentsStandStill) {
    loadScene([this](Engine& e) {
        auto& o = e.createObject("soldier");
        o.transform().setPosition({1, 0, 1});
        agent = o.addComponent<NavigationAgent>();
        e.createObject("crate").addComponent<BoxCollider>();  // not marked as navigation geometry
    });
    EXPECT_FALSE(nav().hasMesh());
    EXPECT_TRUE(log_->contains("no navigation-static colliders"));
    // Without a mesh the request is accepted and kept pending, unlike the request to a disabled
    // agent, which is refused.
    EXPECT_TRUE(agent->setDestination({5, 0, 5}));
    EXPECT_TRUE(agent->pathPending()) << "waits for a mesh";
    engine().runSeconds(1);
    EXPECT_EQ(pos(), (Vec3{1, 0, 1}));
}

}  // namespace
}  // namespace salvo
