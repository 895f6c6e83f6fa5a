// The content readers on any bytes: the first byte picks the file (enemy kinds, a scene layout,
// missions, the ads settings, the soldier, the gun catalogue, the web pages), the rest is its text. A reader
// returns the content or a LoadError; it never crashes, hangs or throws.
#include <cstdlib>
#include <optional>

#include "content/content.hpp"
#include "content/guns.hpp"
#include "engine/log.hpp"
#include "fuzz_input.hpp"
#include "game/services/ads_settings.hpp"
#include "game/services/web_pages.hpp"

using namespace salvo;

namespace {

// The real kinds and layouts the missions file is checked against.
const content::ContentSet& real() {
    static const content::ContentSet set = [] {
        auto loaded = content::loadContentSet();
        if (!loaded.ok()) {
            std::fprintf(stderr, "fuzz: the real content does not load: %s\n", loaded.error().text().c_str());
            std::abort();
        }
        return std::move(loaded.value());
    }();
    return set;
}

template <class T>
void expectLoadedOrError(const content::Loaded<T>& r) {
    if (!r.ok() && r.error().message.empty()) std::abort();  // a failure always says what is wrong
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        setLogToStderr(false);
        real();
        // The ads settings and web pages are read from the resource root: this process's scratch folder.
        setenv("SALVO_CONTENT", fuzz::scratch().c_str(), 1);
        return true;
    }();
    (void)once;
    fuzz::Bytes in(data, size);
    const auto& root = fuzz::scratch();
    switch (in.byte() % 7) {
        case 0:
            fuzz::writeFile("enemy_kinds.json", in.rest());
            expectLoadedOrError(content::loadEnemyKinds("enemy_kinds.json", root));
            break;
        case 1:
            fuzz::writeFile("scenes/dust.json", in.rest());
            expectLoadedOrError(content::loadSceneLayout("scenes/dust.json", root));
            break;
        case 2: {
            fuzz::writeFile("missions.json", in.rest());
            auto missions = content::loadMissions("missions.json", real().kinds, real().scenes, root);
            expectLoadedOrError(missions);
            if (missions.ok())
                for (const auto& m : missions.value()) content::assessMission(m, real().kinds);
            break;
        }
        case 3:
            fuzz::writeFile("ScriptableObject/Ads_Settings.json", in.rest());
            loadAdsSettings();
            break;
        case 4:
            fuzz::writeFile("soldier.json", in.rest());
            expectLoadedOrError(content::loadSoldier("soldier.json", root));
            break;
        case 5:
            expectLoadedOrError(content::parseGunCatalogue(in.rest()));
            break;
        case 6:
            fuzz::writeFile("ScriptableObject/Web_Pages.json", in.rest());
            loadWebPages();
            break;
    }
    return 0;
}
