#include "game/enemies/bullet_collision_detection.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"

namespace salvo {

void BulletCollisionDetection::onEnable() {
    headShotState = false;
    myTransform = &object();
    thisRigidBody = getComponent<RigidBody>();
}

void BulletCollisionDetection::ApplyDamage(float /*damage*/, Vec3 /*attackDir*/, Vec3 /*attackerPos*/,
                                           Transform* /*attacker*/, bool isPlayer, bool /*isExplosion*/) {
    if (!AIComponent) {
        logWarning("body part '" + object().name() +
                   "' was hit without a reference to its main AI component; set AIComponent on its "
                   "BulletCollisionDetection");
        return;
    }
    if (isPlayer) enemyhit(engine()).raise();
}

void BulletCollisionDetection::ApplyDamage(float /*amount*/) {}

bool BulletCollisionDetection::acceptsWeaponHits() const {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    return !ai || ai->enabled();
}

void BulletCollisionDetection::receiveWeaponHit(const WeaponHit& hit) {
    ApplyDamage(hit.damage, hit.direction, hit.attackerPos, hit.attacker, true, hit.isExplosion);
}

}  // namespace salvo
