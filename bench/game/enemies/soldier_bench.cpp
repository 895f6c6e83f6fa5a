// One frame with N scripted soldiers of the content's template in combat round the player: half
// with the player in their shooting range (standing and shooting), half chasing it. The floor is the
// same scene without soldiers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/content.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/shooting_range.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "scenes/soldier_template.hpp"

namespace salvo {
namespace {

// The player carries a sidearm and a rifle; the soldiers are what is measured.
std::vector<GunSpec> benchGuns() {
    return {{"Pistol", 22, 0.30f, 120, 12, 1.2f, 1.0f, false}, {"M4", 28, 0.11f, 200, 30, 1.6f, 0.5f, true}};
}

// One engine is built and warmed up before the loop, then each iteration times a single step of
// it, so the fight carries on from one measured frame to the next.
void soldiersInCombatFrame(benchmark::State& state) {
    setLogToStderr(false);
    // The count comes from the registered Arg. With 0 the spawn loop below never runs, so its
    // division by count is never reached.
    const int count = static_cast<int>(state.range(0));
    auto soldier = content::loadSoldier("soldier.json");
    if (!soldier) {
        state.SkipWithError(soldier.error().text().c_str());
        return;
    }
    Engine engine;
    engine.subsystem<PhysicsWorld>();
    engine.subsystem<NavigationWorld>();
    PlayerController* player = nullptr;
    // The builder fills in player through the captured reference while the scene loads, so player
    // stays null until loadScene(0) has run.
    engine.scenes().add(0, "Soldiers", [&](Engine& e) {
        SceneObject& floor = e.createObject("Floor");
        // The box is 1 high and centred at y = -0.5, which puts its top at y = 0, the height the
        // soldiers are placed at.
        floor.transform().setPosition({0, -0.5f, 0});
        auto* box = floor.addComponent<BoxCollider>();
        box->setSize({80, 1, 80});
        box->navigationStatic = true;
        player = buildPlayerRig(e, benchGuns()).player->getComponent<PlayerController>();
    });
    engine.loadScene(0);

    Template t = makeSoldierTemplate(soldier.value(), benchGuns());
    SceneObject& inRange = engine.createObject("InRange");
    inRange.addComponent<ShootingRange>()->InShootingRange = true;
    SceneObject& outOfRange = engine.createObject("OutOfRange");
    outOfRange.addComponent<ShootingRange>();
    std::vector<EnemyShooter*> shooters;
    for (int i = 0; i < count; ++i) {
        // Spaces the soldiers evenly on a circle of radius 18 round the origin, each facing its
        // centre. With 20 soldiers, i = 5 gives a quarter turn, so it stands at about (18, 0, 0)
        // and looks along -x.
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        Vec3 at{18 * std::sin(a), 0, 18 * std::cos(a)};
        SceneObject* o = engine.instantiate(t, at, Quat::lookRotation((Vec3{} - at).normalized()));
        auto* ai = o->getComponent<EnemyArtificialIntelligence>();
        // Even indices share the range object whose flag is set and odd ones the other, so 20
        // soldiers split ten and ten.
        ai->EnemyDetectionCast = i % 2 == 0 ? &inRange : &outOfRange;
        ai->CombatMode();
        shooters.push_back(o->getComponent<EnemyShooter>());
    }
    // Set before the warm-up and again after every step, so that damage doesn't build up and end
    // the fight midway.
    player->hitPoints = 1e12f;
    engine.runSeconds(2);

    for (auto _ : state) {
        engine.step();
        player->hitPoints = 1e12f;
    }
    // Both counters are totals for the run, not divided by iterations. Damage is read from
    // damageTaken because hitPoints is overwritten every frame.
    int shots = 0;
    for (EnemyShooter* s : shooters) shots += s->shotsFired();
    state.counters["shots"] = shots;
    state.counters["hits_taken"] = player->damageTaken;
}
BENCHMARK(soldiersInCombatFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace salvo

namespace salvo {
namespace {

// The frame in which N soldiers killed together switch from the animated body to the ragdoll.
void ragdollSwitchFrame(benchmark::State& state) {
    setLogToStderr(false);
    const int count = static_cast<int>(state.range(0));
    auto soldier = content::loadSoldier("soldier.json");
    if (!soldier) {
        state.SkipWithError(soldier.error().text().c_str());
        return;
    }
    Template t = makeSoldierTemplate(soldier.value(), benchGuns());
    // Keeps the last iteration's engine alive past the end of the loop body, so its teardown falls
    // in the next paused stretch instead of being timed.
    std::unique_ptr<Engine> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        auto owned = std::make_unique<Engine>();
        Engine& engine = *owned;
        engine.subsystem<PhysicsWorld>();
        engine.subsystem<NavigationWorld>();
        engine.scenes().add(0, "Ragdolls", [&](Engine& e) {
            SceneObject& floor = e.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            auto* box = floor.addComponent<BoxCollider>();
            box->setSize({80, 1, 80});
            box->navigationStatic = true;
            buildPlayerRig(e, benchGuns());
        });
        engine.loadScene(0);
        std::vector<CharacterDamage*> soldiers;
        for (int i = 0; i < count; ++i) {
            // A row two units apart at z = 15: with 10 soldiers, x runs from -10 to 8.
            SceneObject* o = engine.instantiate(t, Vec3{static_cast<float>(i) * 2 - count, 0, 15}, Quat{});
            soldiers.push_back(o->getComponent<CharacterDamage>());
        }
        engine.runFrames(2);
        for (CharacterDamage* d : soldiers)
            d->ApplyDamage(1000, Vec3::forward(), Vec3{}, nullptr, true, false, nullptr, 2.75f);
        // Moving the pointer leaves the Engine where it is, so the engine reference still works
        // for the timed step.
        previous = std::move(owned);
        state.ResumeTiming();
        engine.step();
    }
    previous.reset();
}
BENCHMARK(ragdollSwitchFrame)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace salvo
