#pragma once
// The mission's user interface: the in-play HUD with its touch controls, the result screens, the
// loading screen and the pause screen, wired to the mission controller.
namespace salvo {

class Engine;
class GameManager;
struct PlayerRigParts;

void buildMissionHud(Engine& engine, GameManager& gm, const PlayerRigParts& rig);

}  // namespace salvo
