#pragma once
// The scripted soldier's template and its animator asset, built from the content's soldier record.
//
// Root (tag "Enemy"): navigation agent, animator, the soldier's motor, animation holder, ragdoll,
// controller, audio source, shooter, gun holder, accessory, hearing, radar, damage receiver and
// behaviour. Children: the body parts (collider, kinematic rigid body unless the soldier dies into
// a dead replacement, body-part hit receiver; one is "Chest"), "Gun" with "Muzzle" and its hidden
// "MuzzleFlash", the four gun pose markers, the eleven eye markers of the radar, and the hidden
// "MobilePhone". The gun it drops at a ragdoll death is the mission's pickup of the record's store gun,
// looked up in `guns` (the mission's guns, store order).
#include "content/records.hpp"
#include "engine/anim/animator.hpp"
#include "engine/template.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {

AnimatorControllerRef makeAnimatorAsset(const content::AnimatorSpec& data);
// How the soldier dies: its parts become a ragdoll, or (parts without rigid bodies) it is swapped for
// a pre-made dead body whose parts fly.
enum class SoldierDeath { Ragdoll, DeadReplacement };

Template makeSoldierTemplate(const content::SoldierSpec& data, const std::vector<GunSpec>& guns,
                             SoldierDeath death = SoldierDeath::Ragdoll);

}  // namespace salvo
