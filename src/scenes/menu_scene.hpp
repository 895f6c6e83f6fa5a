#pragma once
// The main menu scene "MainMenu" (build index 1): the menu object with MenuManager,
// MenuUIAninmation and the click sound, the screens of the chain, the overlays, the pop-ups, the
// loading overlay, one card per mission, the gun store and the settings panel.
#include "content/guns.hpp"

namespace salvo {

class Engine;

// The gun store sells the catalogue's guns, in its order.
void buildMenuScene(Engine& engine, const content::GunCatalogue& guns);

}  // namespace salvo
