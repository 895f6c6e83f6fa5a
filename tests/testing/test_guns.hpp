#pragma once
// The guns the kit and aim tests carry: a sidearm and a rifle that shoot straight.
#include <vector>

#include "kits/shooter/player_rig.hpp"

namespace salvo::testing {

inline std::vector<GunSpec> testGuns() {
    return {{"Pistol", 22, 0.30f, 120, 12, 1.2f, 1.0f, false}, {"M4", 28, 0.11f, 200, 30, 1.6f, 0.5f, true}};
}

}  // namespace salvo::testing
