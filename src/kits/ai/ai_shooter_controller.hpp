#pragma once
// The AI shooter controller: the enemy's gun. Fires at its target at a rate, with a hit chance that
// falls with distance; a shot reaches the player only along a clear line (a wall takes it), and a
// hit lands through the player controller's ApplyDamage. At death it clears the body and removes
// it, leaving a health, gun or grenade pickup as the mission controller's drop state decides.
#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/renderers.hpp"
#include "engine/template.hpp"
#include "kits/ai/ai_character_health.hpp"

namespace salvo {

class AIController;

class AIShooterController : public Component {
  public:
    // The gun pickup the enemy carries; automatic fire compares its name with "Pickup_M4".
    Template gunItem;
    Template healthItem, grenadeItem;
    ObjectRef gunObj;  // the gun model held
    ObjectRef gunInst;
    Vec3 gunItemRotation;
    float gunStayTime = 0;
    ObjectRef playerObj;  // taken from the camera rig at start
    Vec3 tempPoistion;
    Ref<Component> gameManager;  // the mission controller, taken at death

    // Below this many player hit points a dead enemy leaves health; guns every third death, and
    // grenades every second one when the player has none left.
    static constexpr float kHealthDropBelow = 40.0f;
    static constexpr int kGunDropEvery = 3;
    static constexpr int kGrenadeDropEvery = 2;
    static constexpr float kBodyStaySeconds = 2.0f;
    static constexpr float kCompletedExtraSeconds = 1.0f;
    static constexpr float kDropForward = 1.45f;
    static constexpr size_t kClearedChild = 4;

    // Authored tuning.
    float fireRate = 2.0f;  // shots per second
    float damage = 7.0f;
    float attackRange = 30.0f;
    float nearRange = 5.0f;
    float hitChanceNear = 0.4f;
    float hitChanceFar = 0.1f;
    uint32_t fireMask = kDefaultRaycastLayers & ~layerBit(9);
    // Authored; the character health on this object when left unset.
    Ref<AICharacterHealth> characterHealth;

    bool holdsWeapon = true;
    bool inCustomAction = false;  // a scripted action: no voice on its shots

    // Muzzle effects. On a low-end device only the second emitter emits, and shell, smoke and light
    // stay off.
    std::vector<Ref<ParticleSystem>> muzzleEmitters;
    Ref<ParticleSystem> shellEmitter;
    Ref<ParticleSystem> smokeEmitter;
    Ref<Light> muzzleLight;
    float muzzleLightTime = 0.05f;

    // Seams the game wires: the enemy voice loop on each shot, and the device check.
    static inline EngineLocal<void (*)()> onShotVoice;
    static inline EngineLocal<bool (*)()> lowEndDevice;

    // Counters for checks.
    int shotsFired = 0;
    int shotsBlocked = 0;  // taken by something between the gun and the target
    int hitsLanded = 0;

    AIShooterController();

    // Dead, or without a character health to hurt (then nothing treats it as a living enemy).
    bool isDead() const;
    float hitChance(float distance) const;
    // Ready to fire again (rate of fire).
    bool canFire() const;
    // One shot at `target` when the rate allows and the target is within range; true when fired.
    bool fireAt(SceneObject& target);

    void wake() override;
    void start() override;

    // The death clean-up, bound to the enemy's death in its template: the aim marker and the
    // fifth child go, the navigation agent stops, and EnemyDeadDelay removes the body and may
    // leave a pickup.
    void DestroyEnemyOnDeath();
    Routine EnemyDeadDelay();

  private:
    void muzzleEffects();
    void drop(const Template& item);
    double lastShot_ = -1e9;
};

}  // namespace salvo
