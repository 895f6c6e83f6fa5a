/*
 * Builds an engine, boots it, jumps to a mission and steps it until it is in mid-fight, for
 * benchmarks to time from there. The constructor makes the engine and, if asked, the bot; frame()
 * then steps the one and lets the other think. playIntoFight() and the counting methods read the
 * mission's state through GameManager::instance and scene searches, so they reflect the current
 * scene. spawnEnemies() adds to a loaded mission, and does nothing where the manager, its enemy
 * list or the spawn points are missing.
 */
#include "fight.hpp"

#include <cmath>

#include "content/content.hpp"
#include "engine/log.hpp"
#include "engine/system/system_info.hpp"
#include "game/mission/game_manager.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/service_hub.hpp"
#include "kits/ai/ai_controller.hpp"
#include "kits/ai/ai_motor.hpp"
#include "kits/ai/behaviour_controller.hpp"
#include "kits/ai/spawn_point.hpp"
#include "runner/skill.hpp"
#include "scenes/mission_scene.hpp"

namespace salvo::bench {

namespace {
std::shared_ptr<const content::ContentSet> contentSet() {
    // Loaded on the first call and shared by later fights, so the cost of reading the content
    // falls on the first one.
    static auto set = [] {
        auto loaded = content::loadContentSet();
        return std::make_shared<const content::ContentSet>(std::move(loaded.value()));
    }();
    return set;
}
}  // namespace

Fight::Fight(int mission, bool withBot) {
    setLogToStderr(false);
    EngineConfig cfg;
    cfg.seed = 1;
    engine = std::make_unique<Engine>(std::move(cfg));
    Engine& e = *engine;
    e.subsystem<SystemInfo>();
    e.subsystem<ServiceHub>();
    addMissionScenes(e, contentSet());
    e.scenes().add(0, "Boot", [](Engine& en) {
        en.createObject("PrefsManager").addComponent<PrefsManager>();
        AdsManager::Instance();
    });
    if (withBot) {
        bot = std::make_unique<runner::PlayBot>(e, runner::Skill::at(runner::kDefaultSkillLevel), 1);
        bot->attach();
    }
    e.loadScene(0);
    e.runSeconds(0.5);
    // Set once the boot scene has run and before the mission scene is loaded, so the mission
    // starts from these values.
    e.prefs().setInt(pref_keys::PassedLevels, mission);
    e.prefs().setInt(pref_keys::CurrentLevel, mission);
    e.loadScene(missionSceneIndex(mission));
    frame();
    if (bot) bot->sceneLoaded();
}

Fight::~Fight() {
    // The bot was built on the engine, so it goes first.
    bot.reset();
    engine.reset();
}

void Fight::playIntoFight(double seconds, double intoAttempt) {
    play(seconds);
    double limit = engine->time().time() + 120;  // a mission that never comes back is reported
    while (!(inFight() && engine->time().timeSinceLevelLoad() >= intoAttempt) &&
           engine->time().time() < limit)
        frame();
}

bool Fight::inFight() const {
    GameManager* gm = GameManager::instance.get();
    return gm && !gm->completed && !gm->failed && playerAlive();
}

int Fight::liveEnemies() const {
    int n = 0;
    for (AIMotor* m : engine->findAll<AIMotor>()) n += !m->isDead();
    return n;
}

int Fight::corpses() const {
    int n = 0;
    for (AIMotor* m : engine->findAll<AIMotor>()) n += m->isDead();
    return n;
}

bool Fight::playerAlive() const {
    GameManager* gm = GameManager::instance.get();
    // Death is read from the level-failed object being shown, not from the player. Without a
    // manager the answer is false; a manager without that object counts as alive.
    SceneObject* failed = gm ? gm->levelFailed.get() : nullptr;
    return gm && !(failed && failed->activeInHierarchy());
}

void spawnEnemies(Fight& f, int count) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->levelComponent.enemies.empty()) return;
    const EnemyData& kind = gm->levelComponent.enemies.front();
    std::vector<SpawnPoint*> points = f.engine->findAll<SpawnPoint>();
    if (points.empty()) return;
    for (int i = 0; i < count; ++i) {
        SpawnPoint* at = points[static_cast<size_t>(i) % points.size()];
        // The integer division raises the ring once per round of the points: with 10 points,
        // enemies 3, 13 and 23 share point 3 at radii 0, 1.5 and 3, so they do not stack.
        float ring = 1.5f * static_cast<float>(i / static_cast<int>(points.size()));
        float angle = static_cast<float>(i) * 2.399f;
        Vec3 p = at->transform().position() + Vec3{ring * std::cos(angle), 0, ring * std::sin(angle)};
        SceneObject* enemy = f.engine->instantiate(kind.prefab, p, at->transform().rotation());
        if (!enemy) continue;
        if (auto* b = enemy->getComponent<BehaviourController>()) b->stopped = false;
        if (auto* c = enemy->getComponent<AIController>(); c && kind.waypointArea)
            c->waypointArea = kind.waypointArea;
    }
}

}  // namespace salvo::bench
