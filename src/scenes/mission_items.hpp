#pragma once
// What lies about in a mission scene: the explosive barrels, the health and grenade pickups, the
// thrown grenade, the guns and pickups dead enemies leave, and the object pool of bullet marks.
#include "content/content.hpp"
#include "engine/template.hpp"
#include "kits/ai/enemy_template.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {

class Engine;
class GameManager;

// Layers a blast searches: the enemies' bodies and the explosives.
uint32_t blastLayers();
// An explosive barrel (tag "Barrel", layer 28) standing with its foot at `foot`.
SceneObject& buildBarrel(Engine& e, Vec3 foot, const std::string& name = "Barrel");
// The player's thrown grenade: it explodes when its fuse runs out.
Template thrownGrenadeTemplate();
// What a dead spawned enemy may leave: health and grenade pickups that go after a while.
EnemyDrops enemyDropTemplates();
Template healthPickupTemplate();
Template grenadePickupTemplate();
// A gun pickup of store gun `weaponNumber`, named "Pickup_" + its name.
Template gunPickupTemplate(int weaponNumber, const std::vector<GunSpec>& guns);

// Places the layout's barrels and pickups, fills the mission controller's gunToSpawn from the
// layout's gun names (looked up in `guns`, the mission's guns in store order) and sets up the
// bullet marks of the player's weapons.
void buildMissionItems(Engine& e, GameManager& gm, const content::SceneLayout& layout,
                       const PlayerRigParts& rig, const std::vector<GunSpec>& guns);

}  // namespace salvo
