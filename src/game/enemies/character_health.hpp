#pragma once
// A simpler health for the scripted soldiers, with its ragdoll and death-force companions.
#include <vector>

#include "engine/component.hpp"

namespace salvo {

class EnemyArtificialIntelligence;
class RigidBody;

// Every rigid body of the character, switched between discrete and continuous collision detection.
class RagdollCollisionDetection : public Component {
  public:
    std::vector<Ref<RigidBody>> RB_Array;
    void wake() override;
    void ToggleContinousCollisionSystem(bool State);
};

// Applies no force.
class DeathForce : public Component {
  public:
    float DeathForceMultiplier = 0;
    void EnemyDeathForce() {}
};

class CharacterHealth : public Component {
  public:
    bool IsDead = false;
    float HealthPoints = 100;
    float MaximumHealthPoints = 100;
    Ref<DeathForce> DeathForceGenerator;
    bool Enemy = false;
    bool Invigilator = false;
    Ref<EnemyArtificialIntelligence> Intel;
    bool UseRagdollEffects = false;
    Ref<RagdollCollisionDetection> RagdollPhysicsSystem;

    void start() override;
    void onEnable() override {}
    void onDisable() override {}
    // Negative or not-a-number damage is ignored: it never heals.
    void DealDamage(float DamagePoints);
    void Die();
    void Resurrect();

  private:
    void Kill();
};

}  // namespace salvo
