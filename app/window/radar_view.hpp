#pragma once
// The HUD's radar as the window draws it: the game's radar panel holds only whether the radar is
// on, so the window puts the living enemies on it, seen from above around the player with the
// player's heading up. Knows no drawing library, so it is checked headless.
#include <vector>

#include "engine/vec.hpp"

namespace salvo {
class Engine;
}  // namespace salvo

namespace salvo::window {

// How far the radar sees, in metres from the player.
inline constexpr float kRadarRange = 40.0f;

// Where the living enemies are: the spawned enemies not dead yet and the scripted soldiers with
// hit points left.
std::vector<Vec3> livingEnemies(Engine& engine);

// The living enemies within range around the main camera, in shares of the range: x to the
// player's right, y ahead. Empty without a main camera.
std::vector<Vec2> radarMarks(Engine& engine);

}  // namespace salvo::window
