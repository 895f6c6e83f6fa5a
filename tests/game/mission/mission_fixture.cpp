/*
 * Brings up the engine for one mission test and gives tests ways to start a mission, count its
 * enemies and kill them. SetUp loads the content, registers the scenes and runs the splash, so it
 * must finish before startMission writes the progress values and loads a scene. The enemy helpers
 * search the live scene afresh on every call and keep no list, so their answers hold for that
 * frame.
 */
#include "mission_fixture.hpp"

#include "game/progress/pref_keys.hpp"
#include "game/services/service_hub.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_motor.hpp"
#include "scenes/start_scenes.hpp"
#include "services/local_analytics.hpp"

namespace salvo::testing {

void MissionTest::SetUp() {
    auto loaded = content::loadContentSet();
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    // Shared ownership lets the gun catalogue pointer made below point into this set while keeping
    // the whole set alive.
    content_ = std::make_shared<const content::ContentSet>(std::move(loaded.value()));
    engine().subsystem<ServiceHub>();
    addMissionScenes(engine(), content_);
    // The services come up in the splash; the missions are then loaded directly.
    addStartScenes(engine(), std::shared_ptr<const content::GunCatalogue>(content_, &content_->guns));
    engine().loadScene(kSplashScene);
    engine().runSeconds(0.5);
}

void MissionTest::startMission(int mission, int passed) {
    engine().prefs().setInt(pref_keys::CurrentLevel, mission);
    // A mission played must be reached; by default it is the newest one reached.
    engine().prefs().setInt(pref_keys::PassedLevels, passed >= 0 ? passed : mission);
    engine().loadScene(missionSceneIndex(mission));
}

std::vector<std::string> MissionTest::analyticsEvents() {
    LocalAnalytics* a = engine().subsystem<ServiceHub>().localAnalytics();
    return a ? a->events() : std::vector<std::string>{};
}

int MissionTest::livingEnemies() {
    int n = 0;
    for (AIMotor* m : engine().findAll<AIMotor>())
        if (!m->isDead()) ++n;
    return n;
}

int MissionTest::killLivingEnemies() {
    int n = 0;
    for (AIMotor* m : engine().findAll<AIMotor>()) {
        // A dead body can still be found as a motor, so it is passed over and not counted as a
        // kill.
        if (m->isDead()) continue;
        if (auto* h = m->getComponent<AICharacterHealth>()) {
            h->ChangeHealth(-100000);
            ++n;
        }
    }
    return n;
}

}  // namespace salvo::testing

namespace salvo::testing {

bool MissionTest::killOneEnemy() {
    for (AIMotor* m : engine().findAll<AIMotor>()) {
        if (m->isDead()) continue;
        if (auto* h = m->getComponent<AICharacterHealth>()) {
            h->ChangeHealth(-100000);
            return true;
        }
    }
    return false;
}

}  // namespace salvo::testing
