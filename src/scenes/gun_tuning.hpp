#pragma once
// The mission's guns as the catalogue tunes them, in store order (gun N is weapon N).
#include <vector>

#include "content/guns.hpp"
#include "kits/shooter/player_rig.hpp"

namespace salvo {

std::vector<GunSpec> weaponTuning(const content::GunCatalogue& catalogue);

}  // namespace salvo
