#pragma once
// The main menu scene "MainMenu" (build index 1): the menu object with MenuManager,
// MenuUIAninmation and the click sound, the screens of the chain, the overlays, the pop-ups, the
// loading overlay and one card per mission.
namespace salvo {

class Engine;

void buildMenuScene(Engine& engine);

}  // namespace salvo
