#pragma once
// The weapon inventory: the player's guns in store order (gun N is weapon N), the current one,
// switching, and the grenade throw.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/template.hpp"

namespace salvo {

class WeaponBehaviour;

class WeaponInventory : public Component {
  public:
    std::vector<Ref<WeaponBehaviour>> weapons;  // authored, in store order
    int currentWeapon = 0;
    Template grenadeTemplate;  // authored: the thrown grenade
    float grenadeThrowForce = 14.0f;
    bool throwing = false;   // a throw is under way
    float throwTime = 0.6f;  // seconds a throw takes
    int grenadesThrown = 0;

    // The stored keys it reads; the kit owns its copy of them, and the game checks that they match
    // its own key list.
    static constexpr const char* kSelectedGunKey = "SelectedGun";
    static constexpr const char* kGunKeyPrefix = "Gun";

    // Analytics seam: the game logs "SelectedGun" + weapon name + index through it.
    static inline EngineLocal<std::function<void(const std::string&)>> logEvent;

    void start() override;
    void frameStep() override;

    WeaponBehaviour* current() const;
    // Makes weapon `index` current (owned or not); false for an index out of range.
    bool selectWeapon(int index);
    void selectNextWeapon();
    // Gun N is owned when "Gun" + N is 1 (guns 0 and 1 always are, once the first run has run).
    static bool owned(Engine& engine, int index);

  private:
    Routine throwRoutine();
};

}  // namespace salvo
