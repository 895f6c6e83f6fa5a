// One frame of a firefight: N live enemies of the kit around the player, all fighting.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/ai/behaviour_controller.hpp"
#include "kits/ai/enemy_template.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {
namespace {

// Building the scene and three seconds of fighting are left out of the timing. The loop measures
// one step with the crowd already engaged, plus refilling the player.
void firefightFrame(benchmark::State& state) {
    setLogToStderr(false);
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    engine.subsystem<PhysicsWorld>();
    engine.subsystem<NavigationWorld>();
    PlayerController* player = nullptr;
    // player is set when loadScene(0) runs this builder and is null before that.
    engine.scenes().add(0, "Firefight", [&](Engine& e) {
        SceneObject& floor = e.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        auto* box = floor.addComponent<BoxCollider>();
        box->setSize({80, 1, 80});
        box->navigationStatic = true;
        player = buildPlayerRig(e, {{"M4", 28, 0.11f, 200, 30, 1.6f, 0.5f, true}})
                     .player->getComponent<PlayerController>();
    });
    engine.loadScene(0);

    AIKindTuning kind;
    kind.name = "Rifleman";
    Template t = makeEnemyTemplate(kind);
    std::vector<BehaviourController*> enemies;
    for (int i = 0; i < count; ++i) {
        // Even spacing on a circle of radius 15: 36 degrees apart for 10 enemies, 7.2 degrees or
        // about 1.9 units for 50.
        float a = 6.2831853f * i / count;
        Vec3 at{15 * std::sin(a), 0, 15 * std::cos(a)};
        SceneObject* o = engine.instantiate(t, at, Quat::lookRotation((Vec3{} - at).normalized()));
        auto* b = o->getComponent<BehaviourController>();
        // Cleared before the first frame, so no enemy enters the warm-up with the flag set.
        b->stopped = false;
        enemies.push_back(b);
    }
    player->hitPoints = 1e12f;
    engine.runSeconds(3);

    for (auto _ : state) {
        engine.step();
        // Refilled after each step so the player outlasts however many iterations the library
        // picks.
        player->hitPoints = 1e12f;
    }
    int attacking = 0;
    // The comparison adds 0 or 1. It is a snapshot after the last frame, to be held against count
    // to see how much of the crowd was still attacking.
    for (auto* b : enemies) attacking += b->state() == AIState::Attack;
    state.counters["attacking"] = attacking;
    state.counters["hits_taken"] = player->damageTaken;
}
BENCHMARK(firefightFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace salvo
