#pragma once
// One trigger volume of a combat zone. The player staying in it puts its soldier into combat, marks
// the player in shooting range and disarms the zone; the player walking out of it clears the range
// and arms the zone again.
//
// The trigger that fires keeps its own collider and switches the others of its zone off, and an exit
// that comes from a collider being switched off is not a walk out: so the first trigger disarms the
// zone, and only the player's own leaving re-arms it.
#include <vector>

#include "engine/component.hpp"

namespace salvo {

class Collider;
class EnemyArtificialIntelligence;
class ShootingRange;

class CombatTrigger : public Component {
  public:
    static constexpr const char* kPlayerTag = "PlayerNew";

    Ref<EnemyArtificialIntelligence> AI;
    std::vector<Ref<CombatTrigger>> CombatTriggers;  // the triggers of the same zone
    bool Once = false;                               // disarmed
    bool InShootingRange = false;
    Ref<ShootingRange> shootingRange;  // found in the parents at start

    void start() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void ReactivateTriggers();

  private:
    Collider* ownCollider() const;
};

}  // namespace salvo
