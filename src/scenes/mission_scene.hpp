#pragma once
// The environment scenes ("Dust", "Snow", "Subway") built from the mission content: geometry, the
// player rig, the mission HUD and screens, enemy templates, spawn points, waypoint areas, the
// ambient train, the intro cut scene and the mission controller with the scene's 15 records.
#include <memory>
#include <string>

#include "content/content.hpp"

namespace salvo {

class Engine;

// Builds build index 2, 3 or 4 from `content`. Nothing is built (with a log line) for another index.
void buildMissionScene(Engine& engine, const content::ContentSet& content, int buildIndex);

// Empty when the active environment scene can be played; otherwise why not: without its
// navigation mesh (a build that failed or found nothing walkable) no enemy could move.
std::string missionSceneFault(Engine& engine);

// Adds the three environment scenes to the engine's scene table.
void addMissionScenes(Engine& engine, std::shared_ptr<const content::ContentSet> content);

}  // namespace salvo
