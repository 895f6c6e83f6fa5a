/*
 * Keeps a character's health and turns damage into one of two reactions: a surviving enemy faces
 * the player and enters combat, a killed one has its behaviour shut down. Damage comes in through
 * DealDamage, which calls Die once health reaches zero; IsDead then makes both inert until
 * Resurrect clears it. The ragdoll companion collects the rigid bodies on waking, so that Die can
 * switch them to continuous collision detection.
 */
#include "game/enemies/character_health.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"

namespace salvo {

void RagdollCollisionDetection::wake() {
    RB_Array.clear();
    for (RigidBody* b : object().getComponentsInChildren<RigidBody>(true)) RB_Array.emplace_back(b);
}

void RagdollCollisionDetection::ToggleContinousCollisionSystem(bool State) {
    for (const Ref<RigidBody>& r : RB_Array)
        if (RigidBody* b = r.get())
            b->setCollisionDetectionMode(State ? CollisionDetectionMode::Continuous
                                               : CollisionDetectionMode::Discrete);
}

void CharacterHealth::start() {
    if (!Enemy) return;
    Intel = getComponent<EnemyArtificialIntelligence>();
    RagdollPhysicsSystem = getComponent<RagdollCollisionDetection>();
}

void CharacterHealth::DealDamage(float DamagePoints) {
    // The comparison is negated because not-a-number fails every comparison and so is turned away
    // here too.
    if (IsDead || !(DamagePoints >= 0)) return;
    HealthPoints -= DamagePoints;
    if (HealthPoints <= 0) {
        Die();
    } else if (Enemy) {
        if (EnemyArtificialIntelligence* ai = Intel.get()) {
            ai->FaceTowardsEnemy();
            ai->CombatMode();
        }
    }
}

void CharacterHealth::Die() {
    if (IsDead) return;
    IsDead = true;
    if (!Enemy) return;
    if (EnemyArtificialIntelligence* ai = Intel.get()) {
        ai->Kill();
        // With the component disabled, a move-on still pending from a waypoint pose does nothing
        // when it arrives.
        ai->setEnabled(false);
    }
    if (UseRagdollEffects) {
        if (RagdollCollisionDetection* r = RagdollPhysicsSystem.get())
            r->ToggleContinousCollisionSystem(true);
        if (DeathForce* f = DeathForceGenerator.get()) f->EnemyDeathForce();
    }
}

void CharacterHealth::Resurrect() {
    IsDead = false;
    HealthPoints = MaximumHealthPoints;
}

void CharacterHealth::Kill() {
    object().setActive(false);
}

}  // namespace salvo
