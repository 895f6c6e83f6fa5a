#pragma once
// The one way damage reaches a scene object, for every kit: the player's weapon, a blast and an
// enemy's shot all go through here.
#include "engine/scene_object.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"

namespace salvo {

// Hands `hit` to every receiver on `target` that accepts hits, in component order (collected
// first: a receiver's damage may destroy or change the object). Returns how many head flags it
// cleared, for the headshot rule.
int dealDamage(SceneObject& target, const WeaponHit& hit);

}  // namespace salvo
