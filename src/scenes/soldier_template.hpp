#pragma once
// The scripted soldier's template and its animator asset, built from the content's soldier record.
//
// Root (tag "Enemy"): navigation agent, animator, the soldier's motor, animation holder, ragdoll,
// controller, audio source, shooter, gun holder, accessory, hearing, radar, damage receiver and
// behaviour. Children: the body parts (collider, kinematic rigid body, body-part hit receiver; one is
// "Chest"), "Gun" with "Muzzle" and its hidden "MuzzleFlash", the four gun pose markers, the eleven
// eye markers of the radar, and the hidden "MobilePhone".
#include "content/records.hpp"
#include "engine/anim/animator.hpp"
#include "engine/template.hpp"

namespace salvo {

AnimatorControllerRef makeAnimatorAsset(const content::AnimatorSpec& spec);
Template makeSoldierTemplate(const content::SoldierSpec& spec);

}  // namespace salvo
