#pragma once
// The template of a spawned enemy, built from its kind's tuning.
//
// Root (tag "Enemy", layer 2): a capsule collider with a kinematic rigid body (what blasts and
// trigger volumes find; rays skip layer 2), AICharacterHealth, AIRagdoll, NavigationAgent, Animator (the
// motor's asset), AIMotor, AIController, AIShooterController, BehaviourController (stopped). Children, by
// index:
//   0 "Hips"   body part: box collider, kinematic rigid body, damage receiver
//   1 "Mesh"   the skinned mesh renderer; its material has "_FirstOutlineWidth" and
//              "_SecondOutlineWidth" (0), shared by every enemy of the template
//   2 "Chest"  body part; handed to the chest slot (the game puts its aim marker there)
//   3 "Head"   body part whose receiver carries the head flag
//   4 "Marker" an empty holder the game may fill and clear at death
//   5 "Gun"    the gun model (gunObj), with the muzzle emitters, shell, smoke and muzzle light
// Body parts sit on layer 9, where the player's weapon ray and automatic fire hit them.
#include <functional>

#include "engine/template.hpp"
#include "kits/ai/ai_kind_tuning.hpp"

namespace salvo {

class SceneObject;

inline constexpr float kHeadDamageMultiplier = 2.0f;
inline constexpr float kChestDamageMultiplier = 1.0f;
inline constexpr float kHipsDamageMultiplier = 0.8f;

using ChestSlot = std::function<void(SceneObject& chest)>;

// What a dead enemy of the template may leave (scene data; empty templates leave nothing).
struct EnemyDrops {
    Template healthItem;
    Template grenadeItem;
    float gunStayTime = 0;  // 0 or less: a drop stays
};

// The template binds the shooter controller's death clean-up (DestroyEnemyOnDeath) to the death.
Template makeEnemyTemplate(const AIKindTuning& tuning, ChestSlot chest = {}, EnemyDrops drops = {});

}  // namespace salvo
