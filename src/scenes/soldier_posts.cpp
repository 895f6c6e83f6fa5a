/*
 * Places scripted soldiers for a mission and wires each to its surroundings. placeSoldierPosts
 * picks the posts of the mission and the template for each, and placeSoldierPost instantiates the
 * soldier, then creates its route and combat zone as siblings under the same parent, so neither
 * moves with the soldier. The soldier's AI ends up holding the waypoints and the zone, while the
 * zone's triggers point back to the AI.
 */
#include "scenes/soldier_posts.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/combat_trigger.hpp"
#include "game/enemies/enemy_accessory.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_radar.hpp"
#include "game/enemies/enemy_way_point.hpp"
#include "game/enemies/shooting_range.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {

SceneObject* placeSoldierPost(Engine& e, const content::SoldierPostSpec& post, const Template& soldier,
                              SceneObject* parent) {
    SceneObject* s = e.instantiate(soldier, post.position, Quat::euler(0, post.yaw, 0), parent);
    if (!s) return nullptr;
    s->setName(post.name);
    auto* ai = s->getComponent<EnemyArtificialIntelligence>();
    // Route and zone serve the AI alone, so a soldier without one is returned as it stands, with
    // its name set.
    if (!ai) return s;

    SceneObject& route = e.createObject(post.name + "_Route", parent);
    for (size_t i = 0; i < post.waypoints.size(); ++i) {
        SceneObject& wp = e.createObject(post.name + "_Waypoint" + std::to_string(i), &route);
        wp.transform().setPosition(post.waypoints[i].position);
        wp.addComponent<EnemyWayPoint>()->EnemyWayPointCommand = post.waypoints[i].command;
        // Waypoints are added in the post's order, which startIndex below counts in.
        ai->WayPoints.emplace_back(&wp);
    }
    ai->CurrentWaypointIndex = post.startIndex;
    ai->PatrolMode = post.patrol;
    if (auto* acc = s->getComponent<EnemyAccessory>()) acc->UsesMobilePhone = post.phone;
    if (auto* damage = s->getComponent<CharacterDamage>()) damage->lastEnemy = post.lastEnemy;

    SceneObject& zone = e.createObject(post.name + "_Zone", parent);
    zone.transform().setPosition(post.zone.position);
    auto* range = zone.addComponent<ShootingRange>();
    range->TopRadar = s->getComponent<EnemyRadar>();
    // Both radar slots share the soldier's single radar.
    range->BottomRadar = range->TopRadar;
    std::vector<Ref<CombatTrigger>> triggers;
    for (size_t i = 0; i < post.zone.triggers.size(); ++i) {
        SceneObject& t = e.createObject(post.name + "_Trigger" + std::to_string(i), &zone);
        t.setLayer(kIgnoreRaycastLayer);
        t.transform().setLocalPosition(post.zone.triggers[i].position);
        auto* box = t.addComponent<BoxCollider>();
        box->setSize(post.zone.triggers[i].size);
        box->setTrigger(true);
        box->triggerLayers = layerBit(kPlayerLayer);  // it wakes its soldier for the player alone
        auto* trigger = t.addComponent<CombatTrigger>();
        trigger->AI = ai;
        triggers.emplace_back(trigger);
    }
    // Every trigger gets the full list, itself included, so this needs a second pass: inside the
    // loop above the first trigger would have seen only itself.
    for (const Ref<CombatTrigger>& t : triggers) t->CombatTriggers = triggers;
    ai->EnemyDetectionCast = &zone;
    return s;
}

std::vector<SceneObject*> placeSoldierPosts(Engine& e, const content::SceneLayout& layout,
                                            const Template& soldier, const Template& replaced, int mission) {
    std::vector<SceneObject*> out;
    SceneObject& root = e.createObject("Soldiers");
    // Posts of other missions are skipped, and so are failed instantiations, so the result holds
    // no null but may be shorter than the list of posts.
    for (const content::SoldierPostSpec& post : layout.soldierPosts)
        if (post.inMission(mission))
            if (SceneObject* s = placeSoldierPost(e, post, post.deadReplacement ? replaced : soldier, &root))
                out.push_back(s);
    return out;
}

}  // namespace salvo
