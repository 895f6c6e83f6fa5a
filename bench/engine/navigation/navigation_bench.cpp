// Navigation mesh build time for a mission-sized level, and one frame of 50 agents.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/physics_world.hpp"

using namespace salvo;

namespace {

// A 100 m square floor with 50 box obstacles (1 to 4 m wide, 2 m high).
void level(Engine& e) {
    SceneObject& floor = e.createObject("floor");
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, the height at which
    // agents and destinations are placed.
    floor.transform().setPosition({0, -0.5f, 0});
    auto* f = floor.addComponent<BoxCollider>();
    f->setSize({100, 1, 100});
    f->navigationStatic = true;
    // A fixed seed, with draws made in a fixed order, gives each benchmark here the same
    // obstacles; an extra draw in the loop would change the whole layout.
    Random r(11);
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = e.createObject("obstacle");
        // At y = 1 a box 2 m high stands on the floor. Even a 4 by 4 m box turned 45 degrees
        // reaches only about 2.8 m from its centre, so centres within 45 m keep it inside the 50 m
        // edge.
        o.transform().setPosition({r.range(-45.0f, 45.0f), 1, r.range(-45.0f, 45.0f)});
        o.transform().setEulerAngles({0, r.range(0.0f, 90.0f), 0});
        auto* c = o.addComponent<BoxCollider>();
        c->setSize({r.range(1.0f, 4.0f), 2, r.range(1.0f, 4.0f)});
        c->navigationStatic = true;
    }
}

void BM_NavMeshBuild(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    level(engine);
    NavigationWorld& nav = engine.subsystem<NavigationWorld>();
    // The argument is in hundredths: 20 gives a cell size of 0.2 and 30 gives 0.3. It has to be
    // set before the build that uses it.
    nav.settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) benchmark::DoNotOptimize(nav.build());
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_FiftyAgentsOneFrame(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    level(engine);
    NavigationWorld& nav = engine.subsystem<NavigationWorld>();
    // Built once ahead of the timed loop, so the cost of the mesh is not part of the frame time.
    nav.build();
    Random r(5);
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = engine.createObject("soldier");
        o.transform().setPosition({r.range(-45.0f, 45.0f), 0, r.range(-45.0f, 45.0f)});
        auto* a = o.addComponent<NavigationAgent>();
        a->speed = 2.1f;
        agents.push_back(a);
    }
    // Holds the generator by reference, so successive calls go on through one sequence and the
    // agents get different destinations.
    auto retarget = [&](NavigationAgent* a) {
        a->setDestination({r.range(-45.0f, 45.0f), 0, r.range(-45.0f, 45.0f)});
    };
    for (auto* a : agents) retarget(a);
    for (auto _ : state) {
        engine.step();
        // Only the step is timed. Agents within 0.1 m of their goal get a new one during the
        // pause, which keeps the crowd walking instead of letting it come to rest.
        state.PauseTiming();
        for (auto* a : agents)
            if (a->remainingDistance() <= 0.1f) retarget(a);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FiftyAgentsOneFrame)->Unit(benchmark::kMicrosecond);

// The chase: 50 agents whose destination is set again every frame (the player's position).
void BM_FiftyAgentsChasing(benchmark::State& state) {
    setLogToStderr(false);
    Engine engine;
    level(engine);
    NavigationWorld& nav = engine.subsystem<NavigationWorld>();
    nav.build();
    Random r(5);
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = engine.createObject("soldier");
        o.transform().setPosition({r.range(-45.0f, 45.0f), 0, r.range(-45.0f, 45.0f)});
        agents.push_back(o.addComponent<NavigationAgent>());
    }
    float t = 0;
    for (auto _ : state) {
        // The shared target moves along a circle of radius 30, about 0.6 m per iteration (30 *
        // 0.02). Setting the destinations is timed here, as it is part of what a chase costs each
        // frame.
        t += 0.02f;
        Vec3 player{30 * std::cos(t), 0, 30 * std::sin(t)};
        for (auto* a : agents) a->setDestination(player);
        engine.step();
    }
}
BENCHMARK(BM_FiftyAgentsChasing)->Unit(benchmark::kMicrosecond);

}  // namespace
