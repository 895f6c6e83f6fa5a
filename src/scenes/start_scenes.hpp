#pragma once
// The scenes the game starts in: the splash (build index 0) with the progress store's first-run
// step, the ads manager, the device check and the consent panel; and build index 1, "MainMenu".
#include <memory>

#include "content/guns.hpp"

namespace salvo {

class Engine;

inline constexpr const char* kSplashSceneName = "Splash";

void buildSplashScene(Engine& engine);
// Adds build indices 0 and 1 to the engine's scene table; the menu's store sells `guns`.
void addStartScenes(Engine& engine, std::shared_ptr<const content::GunCatalogue> guns);

}  // namespace salvo
