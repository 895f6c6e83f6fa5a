// Query and step costs against levels of static colliders.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"

using namespace salvo;

namespace {

// `count` boxes and spheres scattered over a 100 m square, up to 4 m high.
void scatter(Engine& e, int count) {
    // Uses the engine's own generator, so a caller that draws from it afterwards continues this
    // sequence.
    Random& r = e.random();
    for (int i = 0; i < count; ++i) {
        SceneObject& o = e.createObject("static");
        o.transform().setPosition({r.range(-50.0f, 50.0f), r.range(0.0f, 4.0f), r.range(-50.0f, 50.0f)});
        // Odd indices become boxes and even ones spheres, so a count of 1000 gives 500 of each.
        if (i % 2) {
            o.addComponent<BoxCollider>()->setSize(
                {r.range(0.3f, 2.0f), r.range(0.3f, 2.0f), r.range(0.3f, 2.0f)});
        } else {
            o.addComponent<SphereCollider>()->setRadius(r.range(0.2f, 1.0f));
        }
    }
}

// Returns a unit vector that is mostly level, since y is drawn from a fifth of the range of x and
// z. A draw shorter than 0.01 (squared length under 1e-4) is replaced by +Z, because normalizing a
// vector near zero has no dependable direction.
Vec3 randomDirection(Random& r) {
    Vec3 d{r.range(-1.0f, 1.0f), r.range(-0.2f, 0.2f), r.range(-1.0f, 1.0f)};
    return d.sqrMagnitude() < 1e-4f ? Vec3{0, 0, 1} : d.normalized();
}

// The ray length of 200 exceeds the 141 m diagonal of the scattered square, so a miss means that
// nothing lay in the way and not that the ray was too short. Drawing the origin and direction is
// part of the timed work.
void BM_Raycast(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    Random r(7);
    int hits = 0;
    for (auto _ : state) {
        Vec3 origin{r.range(-50.0f, 50.0f), 1.5f, r.range(-50.0f, 50.0f)};
        auto hit = world.raycast(origin, randomDirection(r), 200.0f);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // Share of rays that hit something, as a percentage: 300 hits in 400 iterations give 75.
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000)->Arg(10000);

// Seed 7 yields the same sequence of rays as in BM_Raycast, so the two differ in the query and not
// in where they aim.
void BM_RaycastAll(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    Random r(7);
    for (auto _ : state) {
        Vec3 origin{r.range(-50.0f, 50.0f), 1.5f, r.range(-50.0f, 50.0f)};
        benchmark::DoNotOptimize(world.raycastAll(origin, randomDirection(r), 200.0f));
    }
}
BENCHMARK(BM_RaycastAll)->Arg(1000);

void BM_OverlapSphere(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    Random r(7);
    size_t found = 0;
    for (auto _ : state) {
        Vec3 centre{r.range(-50.0f, 50.0f), 1.5f, r.range(-50.0f, 50.0f)};
        auto all = world.overlapSphere(centre, 5.0f);  // a grenade blast
        found += all.size();
        benchmark::DoNotOptimize(all);
    }
    // Mean number of colliders per query. A circle of radius 5 covers about 78.5 of the 10,000
    // square metres, so 1000 colliders put roughly 8 centres within it, fewer near the edges.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(1000)->Arg(10000);

void BM_SphereCast(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    Random r(7);
    for (auto _ : state) {
        Vec3 origin{r.range(-50.0f, 50.0f), 1.5f, r.range(-50.0f, 50.0f)};
        // Sweeps a ball of radius 0.2 instead of a thin ray, so it can touch colliders that a ray
        // along the same line would pass by.
        benchmark::DoNotOptimize(world.sphereCast(origin, 0.2f, randomDirection(r), 750.0f));
    }
}
BENCHMARK(BM_SphereCast)->Arg(1000);

// One fixed step of a mission-sized world: 1000 static colliders, 20 trigger volumes, 30 falling
// bodies and 20 kinematic ones that move every step.
void BM_PhysicsStep(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, 1000);
    Random& r = engine.random();
    SceneObject& floor = engine.createObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    // Its top is at y = 0 and it reaches 10 m past the scattered square on each side.
    floor.addComponent<BoxCollider>()->setSize({120, 1, 120});
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = engine.createObject("zone");
        o.transform().setPosition({r.range(-40.0f, 40.0f), 1, r.range(-40.0f, 40.0f)});
        auto* c = o.addComponent<BoxCollider>();
        c->setSize({6, 2, 6});
        // Triggers report overlaps without blocking, so the zones add pair tests while bodies pass
        // through them.
        c->setTrigger(true);
    }
    for (int i = 0; i < 30; ++i) {
        SceneObject& o = engine.createObject("crate");
        o.transform().setPosition({r.range(-40.0f, 40.0f), r.range(5.0f, 10.0f), r.range(-40.0f, 40.0f)});
        o.addComponent<BoxCollider>();
        o.addComponent<RigidBody>();
    }
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = engine.createObject("walker");
        o.transform().setPosition({r.range(-40.0f, 40.0f), 1, r.range(-40.0f, 40.0f)});
        o.addComponent<CapsuleCollider>();
        // Kinematic bodies are not driven by forces; the loop below moves them through their
        // transforms.
        o.addComponent<RigidBody>()->setKinematic(true);
        walkers.push_back(&o);
    }
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    int n = 0;
    for (auto _ : state) {
        // Reverses direction every 100 steps so the walkers stay near their start: steps 1 to 99
        // move them 4.95 m forward, steps 100 to 199 bring them 5 m back, and step 200 goes
        // forward again.
        float s = (++n % 200 < 100) ? 0.05f : -0.05f;
        for (SceneObject* w : walkers) w->transform().translate({s, 0, 0});
        // Steps the physics world directly, so the rest of an engine frame is not measured.
        world.physicsStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep);

}  // namespace

namespace {

// A ray right after something moved: the world re-reads every collider's pose first.
void BM_RaycastAfterAMove(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, static_cast<int>(state.range(0)));
    SceneObject& mover = engine.createObject("mover");
    PhysicsWorld& world = engine.subsystem<PhysicsWorld>();
    Random r(7);
    for (auto _ : state) {
        // The mover has no collider, so turning it changes no ray's result; it is there only to
        // make a transform change before each query. The turn itself is timed too.
        mover.transform().rotate({0, 1, 0});
        Vec3 origin{r.range(-50.0f, 50.0f), 1.5f, r.range(-50.0f, 50.0f)};
        benchmark::DoNotOptimize(world.raycast(origin, randomDirection(r), 200.0f));
    }
}
BENCHMARK(BM_RaycastAfterAMove)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

namespace {

// One walk of the player's capsule across a floor among 1000 static colliders.
void BM_CharacterMoverWalk(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    scatter(engine, 1000);
    SceneObject& floor = engine.createObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>()->setSize({120, 1, 120});
    SceneObject& player = engine.createObject("player");
    // Starts 1 cm above the floor's top, so the first walk does not begin inside the floor.
    player.transform().setPosition({0, 0.01f, 0});
    player.addComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    auto* mover = player.addComponent<CharacterMover>();
    float t = 0;
    for (auto _ : state) {
        // The walk vector keeps a length of 4 and turns 0.02 radians per iteration, a full circle
        // in about 314. The player therefore circles instead of heading off the floor, and meets
        // obstacles from changing directions.
        t += 0.02f;
        benchmark::DoNotOptimize(mover->walk({4 * std::cos(t), 0, 4 * std::sin(t)}, 1.0f / 60));
    }
}
BENCHMARK(BM_CharacterMoverWalk);

}  // namespace
