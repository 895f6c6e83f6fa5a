#pragma once
// The lines of the F1 overlay: frame time, scene, mission, time scale, enemies alive, who plays and,
// while the bot plays, what it has in mind. Knows no drawing library, so it is checked headless.
#include <string>
#include <vector>

namespace salvo {
class Engine;
}  // namespace salvo

namespace salvo::window {

// The living enemies of the scene: the spawned enemies not dead yet and the scripted soldiers with
// hit points left.
int enemiesAlive(Engine& engine);

struct OverlayState {
    double frameMs = 0;
    bool personPlays = true;
    std::string intent;  // the bot's; empty when nobody told one
};

std::vector<std::string> overlayLines(Engine& engine, const OverlayState& state);

}  // namespace salvo::window
