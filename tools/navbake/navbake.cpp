// salvo_navbake OUT_DIR: loads every mission's environment scene and writes the navigation mesh of
// each distinct geometry into OUT_DIR (files named by the hash of geometry and settings). Bakes
// left from an earlier build are removed first, so the folder holds exactly the current set.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "content/content.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/prefs_manager.hpp"
#include "scenes/mission_scene.hpp"
#include "game/services/service_hub.hpp"

using namespace salvo;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: salvo_navbake OUT_DIR\n");
        return 2;
    }
    fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "salvo_navbake: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    for (const auto& entry : fs::directory_iterator(out, ec))
        if (entry.path().extension() == ".navmesh") fs::remove(entry.path(), ec);

    auto loaded = content::loadContentSet();
    if (!loaded) {
        std::fprintf(stderr, "salvo_navbake: the content does not load\n");
        return 1;
    }
    auto set = std::make_shared<const content::ContentSet>(std::move(loaded.value()));
    int errors = 0;
    int logId = addLogSink([&errors](LogLevel level, std::string_view line) {
        if (level != LogLevel::Error) return;
        ++errors;
        std::fprintf(stderr, "salvo_navbake: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    setLogToStderr(false);
    Engine engine;
    engine.subsystem<ServiceHub>();
    addMissionScenes(engine, set);
    NavigationWorld& nav = engine.subsystem<NavigationWorld>();
    nav.bakeFolder = out;
    nav.writeBakes = true;
    engine.scenes().add(0, "Boot",
                        [](Engine& e) { e.createObject("PrefsManager").addComponent<PrefsManager>(); });
    engine.loadScene(0);
    engine.step();
    std::set<fs::path> written;
    // Every mission reached, so each one loads as itself.
    engine.prefs().setInt(pref_keys::PassedLevels, kMissionCount);
    for (int mission = 1; mission <= kMissionCount; ++mission) {
        engine.prefs().setInt(pref_keys::CurrentLevel, mission);
        engine.loadScene(missionSceneIndex(mission));
        engine.step();
        if (nav.hasMesh()) written.insert(nav.bakePath());
    }
    removeLogSink(logId);
    if (errors > 0 || written.empty()) {
        std::fprintf(stderr, "salvo_navbake: %d errors, %zu meshes\n", errors, written.size());
        return 1;
    }
    std::printf("salvo_navbake: %zu navigation meshes in %s\n", written.size(), out.c_str());
    return 0;
}
