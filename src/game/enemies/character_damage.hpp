#pragma once
// The soldier's damage receiver: the one entry point of damage to a soldier.
#include "engine/component.hpp"

namespace salvo {

class CharacterDamage : public Component {};

}  // namespace salvo
