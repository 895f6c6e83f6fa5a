#pragma once
// One enemy kind of a mission: the template, where it may appear, where it patrols, and the events
// raised when one is created and when one dies. A value record: copies share the spawn-point list
// and the events, so a spawn routine's own copy still sees what the scene's record sees.
#include <memory>
#include <string>
#include <vector>

#include "engine/notification.hpp"
#include "engine/template.hpp"
#include "kits/ai/spawn_point.hpp"
#include "kits/ai/waypoint_area.hpp"

namespace salvo {

struct EnemyData {
    std::string name;
    Template prefab;
    std::shared_ptr<std::vector<Ref<SpawnPoint>>> spawnPoints =
        std::make_shared<std::vector<Ref<SpawnPoint>>>();
    int maxQuantity = 0;  // read by nothing; stays: the stored shape of the enemy record
    Ref<WaypointArea> waypointArea;
    SceneEvent<> onSpawn;
    SceneEvent<> onDead;
    bool inSpawn = false;
    bool pointBool = false;  // read by nothing; stays: the stored shape of the enemy record
};

}  // namespace salvo
