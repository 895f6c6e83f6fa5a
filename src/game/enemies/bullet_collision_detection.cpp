/*
 * Turns a weapon hit on one body part into damage on the soldier it belongs to. receiveWeaponHit
 * unpacks the hit into the longer ApplyDamage, which finds the soldier's CharacterDamage through
 * AIComponent, as damageOwner does. Without that link the damage is dropped with a warning.
 */
#include "game/enemies/bullet_collision_detection.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "kits/ai/damage_receiver.hpp"
#include "kits/shooter/positional_sound_player.hpp"

namespace salvo {

void BulletCollisionDetection::onEnable() {
    // Cleared here so that a part enabled again can play its headshot sound once more.
    headShotState = false;
    myTransform = &object();
    thisRigidBody = getComponent<RigidBody>();
}

void BulletCollisionDetection::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos,
                                           Transform* attacker, bool isPlayer, bool isExplosion) {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    CharacterDamage* target = ai ? ai->CharacterDamageComponent.get() : nullptr;
    if (!target) {
        logWarning("body part '" + object().name() +
                   "' was hit without a reference to its main AI component; set AIComponent on its "
                   "BulletCollisionDetection");
        return;
    }
    RigidBody* body = thisRigidBody.get();
    // Damage from other sources goes on unscaled, with no notification and no headshot sound.
    if (!isPlayer) {
        target->ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion, body, damageForce);
        return;
    }
    // Listeners run inside raise and may destroy the soldier, so the pointer is read again through
    // a Ref and the hit ends if it is gone.
    Ref<CharacterDamage> keep(target);
    enemyhit(engine()).raise();
    target = keep.get();
    if (!target) return;
    // A damageMultiplier of 2.5 turns 40 damage into 100.
    target->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, false, isExplosion, body,
                        damageForce);
    // Tested after the damage, as hitPoints must already show the kill. Explosions and shots from
    // 15 units or more stay silent.
    if (headShot && !headShotState && target->hitPoints <= 0 && !isExplosion &&
        distance(transform().position(), attackerPos) < kHeadShotRange) {
        PositionalSoundPlayer::playClipAt(headShot, transform().position(), 0.6f, 0, 1, 1, 500);
        headShotState = true;
    }
}

void BulletCollisionDetection::onContactStart(const Contact& contact) {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    if (!ai || !ai->enabled() || !contact.otherCollider || !contact.thisCollider) return;
    // The kit's body part of a dead character takes no hits: its AI is switched off.
    auto* part = contact.otherCollider->getComponent<DamageReceiver>();
    // Only this pair of colliders is ignored; the other part still collides with everything else.
    if (part && !part->acceptsWeaponHits())
        engine().subsystem<PhysicsWorld>().ignoreCollision(*contact.otherCollider, *contact.thisCollider,
                                                           true);
}

void BulletCollisionDetection::ApplyDamage(float /*amount*/) {}

bool BulletCollisionDetection::acceptsWeaponHits() const {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    // A part without an AI still accepts the hit, which then ends at the warning in ApplyDamage.
    return !ai || ai->enabled();
}

void BulletCollisionDetection::receiveWeaponHit(const WeaponHit& hit) {
    ApplyDamage(hit.damage, hit.direction, hit.attackerPos, hit.attacker, hit.isPlayer, hit.isExplosion);
}

const Component* BulletCollisionDetection::damageOwner() const {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    return ai ? ai->CharacterDamageComponent.get() : nullptr;
}

}  // namespace salvo
