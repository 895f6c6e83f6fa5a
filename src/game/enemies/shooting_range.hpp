#pragma once
// The flag a soldier reads every combat frame: the player is within shooting range. Its combat
// triggers set and clear it.
#include <optional>

#include "engine/component.hpp"
#include "engine/physics/kept_ray_hit.hpp"

namespace salvo {

class EnemyRadar;

class ShootingRange : public Component {
  public:
    bool InShootingRange = false;
    Ref<EnemyRadar> TopRadar;
    Ref<EnemyRadar> BottomRadar;
    std::optional<KeptRayHit> hit;
    bool top = false;
    bool bottom = false;

    void onDisable() override { InShootingRange = false; }
};

}  // namespace salvo
