#pragma once
// The scripted soldiers of one mission: for every post of the layout that lists the mission, a
// soldier at the post, its route of waypoints with their commands, and its combat zone (a shooting
// range with its trigger volumes).
#include <vector>

#include "content/records.hpp"
#include "engine/template.hpp"

namespace salvo {

class Engine;
class SceneObject;

// `replaced` is the template of the posts whose soldier dies into a dead replacement.
std::vector<SceneObject*> placeSoldierPosts(Engine& engine, const content::SceneLayout& layout,
                                            const Template& soldier, const Template& replaced, int mission);

// One post's soldier, route and zone, whatever its missions.
SceneObject* placeSoldierPost(Engine& engine, const content::SoldierPostSpec& post, const Template& soldier,
                              SceneObject* parent = nullptr);

}  // namespace salvo
