/*
 * Holds a soldier's health and carries out its death. ApplyDamage lowers the health and ends in a
 * hit reaction, a hand-over to the last-enemy bullet, or DeathFunctionNPC. That method announces
 * the death and then picks one of two bodies: soldiers with at least two rigid bodies become
 * ragdolls, the others are swapped for a replacement object. The attack's direction, origin and
 * kind are stored on each hit, because the death code that pushes the body runs later and reads
 * them from there. For ragdolls, frameStep does the actual switch between animation and physics.
 */
#include "game/enemies/character_damage.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/bullet.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/enemy_artificial_intelligence.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/player_shooting_controller.hpp"
#include "kits/shooter/body_remover.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_walker.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/stuck_arrow.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"
#include "kits/shooter/weapon_pickup.hpp"

namespace salvo {

CharacterDamage::OnEnemyDie& CharacterDamage::onEnemyDie(Engine& engine) {
    return engine.subsystem<SoldierNotifications>().onEnemyDie;
}

void CharacterDamage::onEnable() {
    myTransform = &object();
    RemoveBodyComponent = getComponent<BodyRemover>();
    // The remover stays off while the soldier lives; the death code switches it on with the stay
    // time.
    if (removeBody)
        if (BodyRemover* r = RemoveBodyComponent.get()) r->setEnabled(false);
    // An AI component that was already assigned is taken as it is, and InitializeComponents is not
    // called on it from here.
    if (!AIComponent) {
        AIComponent = getComponent<EnemyArtificialIntelligence>();
        if (EnemyArtificialIntelligence* ai = AIComponent.get()) ai->InitializeComponents();
    }
    // Taken from the current health, so the alert share in ApplyDamage is measured against the
    // health at the last enable.
    initialHitPoints = hitPoints;
    bodies.clear();
    for (RigidBody* b : object().getComponentsInChildren<RigidBody>(true)) bodies.emplace_back(b);
}

bool CharacterDamage::playerInMelee() const {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    WeaponInventory* inv = ai ? ai->PlayerWeaponsComponent.get() : nullptr;
    WeaponBehaviour* w = inv ? inv->current() : nullptr;
    // Counts both the delay before a swing lands and the swing itself as melee.
    return w && (w->meleeSwingDelay > 0 || w->meleeActive);
}

void CharacterDamage::startBulletTime() {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    SceneObject* player = ai ? ai->playerObj.get() : nullptr;
    if (PlayerController* pc = player ? player->getComponent<PlayerController>() : nullptr)
        pc->ActivateBulletTime(sloMoBackstabTime);
}

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker,
                                  bool /*isPlayer*/, bool isExplosion, RigidBody* hitBody, float bodyForce) {
    // Stored even when the hit is then ignored, so a later DeathFunctionNPC pushes the part that
    // was hit last.
    hitBodyP = hitBody;
    bodyForceP = bodyForce;
    if (hitPoints <= 0) return;
    // Negative damage would heal and NaN would poison the health: neither is damage.
    if (!(damage >= 0)) return;
    EnemyArtificialIntelligence* ai = AIComponent.get();
    // Compares the health before this hit is subtracted, so the hit that takes the soldier below
    // the share does not alert it; the next one does. The damaged flag makes this happen once.
    if (ai && !ai->damaged && initialHitPoints > 0 && hitPoints / initialHitPoints < kAlertShare &&
        attacker && !isExplosion) {
        ai->target = ai->playerObj.get();
        ai->damaged = true;
    }
    // The unscaled damage picks the branch. A melee hit can therefore still bring the health to
    // zero or below inside it, and the check further down then treats it as a death.
    if (hitPoints - damage > 0) {
        if (playerInMelee()) {
            hitPoints -= kMeleeMultiplier * damage;
            if (sloMoBackstab) startBulletTime();
        } else {
            hitPoints -= damage;
        }
    } else {
        hitPoints = 0;
    }
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    explosionCheck = isExplosion;
    if (hitPoints > 0) {
        if (EnemyMotor* m = ai ? ai->Motor.get() : getComponent<EnemyMotor>()) {
            // Old triggers are cleared first; the other order would wipe the hit trigger as well.
            m->ResetAllTriggers();
            m->TriggerHit();
        }
        return;
    }
    // When the bullet takes over, the health is already 0 and further hits return early. The death
    // waits until the bullet arrives and calls DeathFunctionNPC.
    if (lastEnemy && !isExplosion && handToLastEnemyBullet(attacker, hitBody)) return;
    DeathFunctionNPC();
}

bool CharacterDamage::handToLastEnemyBullet(Transform* attacker, RigidBody* hitBody) {
    PlayerShootingController* shooter =
        attacker ? attacker->object().getComponent<PlayerShootingController>() : nullptr;
    if (!shooter || !hitBody) return false;
    shooter->Shoot(hitBody->transform());
    // No bullet was created, so the caller goes on with an ordinary death and nothing has been
    // switched off yet.
    if (!shooter->bulletInstance) return false;
    EnemyArtificialIntelligence* ai = AIComponent.get();
    // Freezes the soldier in its current pose, with no routines, navigation, movement, shooting or
    // animation, so that the hit point stays in place while the bullet flies.
    if (ai) ai->stopAllRoutines();
    if (NavigationAgent* agent = getComponent<NavigationAgent>()) agent->setEnabled(false);
    if (EnemyMotor* m = getComponent<EnemyMotor>()) m->setEnabled(false);
    if (EnemyShooter* s = getComponent<EnemyShooter>()) s->setEnabled(false);
    if (Animator* a = getComponent<Animator>()) a->setEnabled(false);
    if (ai) ai->setEnabled(false);
    return true;
}

void CharacterDamage::DeathFunctionNPC() {
    onDie.invoke();
    onEnemyDie(engine()).raise(getComponent<EnemyArtificialIntelligence>());
    // Fewer than two rigid bodies means there is no jointed body to let fall.
    if (bodies.size() < 2) {
        Die();
    } else if (!ragdollActive) {
        RagDollDie(hitBodyP.get(), bodyForceP);
    }
}

void CharacterDamage::playDeathSound() {
    if (dieSound) PositionalSoundPlayer::playClipAt(dieSound, transform().position(), 1, 1, 1, 1, 500);
}

void CharacterDamage::RagDollDie(RigidBody* hitBody, float bodyForce) {
    playDeathSound();
    EnemyArtificialIntelligence* ai = AIComponent.get();
    if (EnemyMotor* m = ai ? ai->Motor.get() : getComponent<EnemyMotor>()) m->ToggleMotor(false);
    // Only requests the ragdoll. The bodies stay kinematic until frameStep sees the flag and calls
    // switchToRagdoll.
    ragdollActive = true;
    if (ai) {
        ai->stopAllRoutines();
        if (NavigationAgent* agent = ai->Intel.get()) agent->setEnabled(false);
        ai->setEnabled(false);
    }
    startRoutine(ApplyForce(hitBody, bodyForce));
    if (BodyRemover* r = RemoveBodyComponent.get()) {
        if (removeBody) {
            r->bodyStayTime = bodyStayTime;
            r->setEnabled(true);
        } else {
            r->setEnabled(false);
        }
    }
}

Routine CharacterDamage::ApplyForce(Ref<RigidBody> body, float /*force*/) {
    // Leaves time for frameStep to make the bodies dynamic, since a kinematic body does not
    // respond to an impulse.
    co_await WaitSeconds{0.02f};
    if (explosionCheck) {
        // The upward part dominates: for a blast from the side at the same height, the direction
        // is about 0.08 outward and 0.997 up. Each body gets its own random strength, so the parts
        // fly apart unevenly.
        Vec3 dir = ((transform().position() - attackerPos2).normalized() + Vec3::up() * 12.5f).normalized();
        for (const Ref<RigidBody>& r : bodies)
            if (RigidBody* b = r.get())
                b->addForce(dir * engine().random().range(2.5f, 4.5f), ForceMode::Impulse);
    } else if (RigidBody* b = body.get()) {
        b->addForce(attackDir2 * attackForce, ForceMode::Impulse);
    }
}

void CharacterDamage::frameStep() {
    if (bodies.size() < 2) return;
    // ragdollActive is the wanted state, while ragdollState is true once the animated setup is
    // done. Setup runs when both are false and sets ragdollState; the ragdoll switch runs when
    // both are true and clears it. With only one of them true nothing is left to do, so each
    // change happens once.
    if (!ragdollActive && !ragdollState) {
        animatedSetUp();
    } else if (ragdollActive && ragdollState) {
        switchToRagdoll();
    }
}

void CharacterDamage::animatedSetUp() {
    for (const Ref<RigidBody>& r : bodies)
        if (RigidBody* b = r.get()) b->setKinematic(true);
    EnemyArtificialIntelligence* ai = AIComponent.get();
    if (EnemyMotor* m = ai ? ai->Motor.get() : getComponent<EnemyMotor>()) m->ToggleMotor(true);
    // Shows the held gun again and removes a copy dropped by an earlier ragdoll.
    if (SceneObject* gun = gunObj.get()) {
        gun->setActive(true);
        if (SceneObject* inst = gunInst.get()) engine().destroy(*inst);
    }
    ragdollState = true;
}

void CharacterDamage::switchToRagdoll() {
    EnemyArtificialIntelligence* ai = AIComponent.get();
    if (EnemyMotor* m = ai ? ai->Motor.get() : getComponent<EnemyMotor>()) m->ToggleMotor(false);
    PhysicsWorld& physics = engine().subsystem<PhysicsWorld>();
    if (ai) {
        PlayerWalker* walker = ai->FPSWalker.get();
        Collider* capsule =
            walker && walker->object().activeInHierarchy() ? walker->getComponent<Collider>() : nullptr;
        // Lets the soldier's own parts collide with each other, so limbs do not sink into the
        // body, and stops them from colliding with the player's capsule, so a corpse cannot block
        // or push the player.
        for (const Ref<Collider>& ra : ai->colliders) {
            Collider* a = ra.get();
            if (!a) continue;
            for (const Ref<Collider>& rb : ai->colliders)
                if (Collider* b = rb.get()) physics.ignoreCollision(*a, *b, false);
            if (capsule) physics.ignoreCollision(*a, *capsule, true);
        }
    }
    for (const Ref<RigidBody>& r : bodies)
        if (RigidBody* b = r.get()) b->setKinematic(false);
    dropGun();
    ragdollState = false;
}

void CharacterDamage::dropGun() {
    SceneObject* gun = gunObj.get();
    if (!gun) return;
    // The held gun is hidden even when there is no item to drop in its place.
    gun->setActive(false);
    if (!gunItem) return;
    SceneObject* inst =
        engine().instantiate(gunItem, gun->transform().position(), gun->transform().rotation());
    gunInst = inst;
    if (!inst) return;
    // The dropped gun appears overlapping the soldier, so its collider ignores the soldier's
    // parts; otherwise physics would throw them apart.
    if (EnemyArtificialIntelligence* ai = AIComponent.get())
        if (Collider* own = inst->getComponent<Collider>()) {
            PhysicsWorld& physics = engine().subsystem<PhysicsWorld>();
            for (const Ref<Collider>& r : ai->colliders)
                if (Collider* c = r.get()) physics.ignoreCollision(*c, *own, true);
        }
    inst->transform().rotate(gunItemRotation, true);
    inst->transform().translate(transform().forward() * kGunDropForward);
    // With a stay time of zero or less no removal is scheduled here.
    if (gunStayTime > 0)
        if (WeaponPickup* pickup = inst->getComponent<WeaponPickup>()) pickup->DestroyWeapon(gunStayTime);
}

void CharacterDamage::Die() {
    playDeathSound();
    EnemyArtificialIntelligence* ai = AIComponent.get();
    if (ai) {
        if (NavigationAgent* agent = ai->Intel.get()) agent->setEnabled(false);
        ai->stopAllRoutines();
    }
    // Without a replacement the object itself remains, with navigation and AI routines stopped.
    if (!deadReplacement) return;
    // Arrows are children of this object and would be destroyed with it at the end, so they are
    // let go first.
    for (StuckArrow* arrow : object().getComponentsInChildren<StuckArrow>(true)) arrow->release();
    SceneObject* body = engine().instantiate(deadReplacement, transform().position(), transform().rotation());
    dead = body;
    if (!body) return;
    RemoveBodyComponent = body->getComponent<BodyRemover>();
    // Gives the new body the soldier's pose at death, before any force is applied to it.
    CopyTransformsRecurse(transform(), body->transform());
    PhysicsWorld& physics = engine().subsystem<PhysicsWorld>();
    PlayerWalker* walker = ai ? ai->FPSWalker.get() : nullptr;
    if (Collider* capsule = walker ? walker->getComponent<Collider>() : nullptr)
        for (Collider* c : body->getComponentsInChildren<Collider>(true))
            physics.ignoreCollision(*c, *capsule, true);

    // Repeats the attack's path against the new body to find the part to push, because the part
    // hit originally belongs to the object about to go.
    auto probe = physics.sphereCast(attackerPos2, 0.2f, attackDir2, 750.0f, raymask);
    if (probe && probe->rigidBody && attackDir2.x != 0) {
        probe->rigidBody->addForce(attackDir2 * 10.0f, ForceMode::Impulse);
    } else {
        // The fallback pushes away from the attacker: an explosion moves every rigid body, other
        // attacks only the one named Chest.
        Vec3 away = (transform().position() - attackerPos2).normalized();
        for (RigidBody* b : body->getComponentsInChildren<RigidBody>(true)) {
            if (explosionCheck) {
                b->addForce((away + Vec3::up() * 2.5f).normalized() * engine().random().range(4.5f, 7.5f),
                            ForceMode::Impulse);
            } else if (b->object().name() == "Chest") {
                b->addForce(away * 10.0f, ForceMode::Impulse);
            }
        }
    }
    if (BodyRemover* r = RemoveBodyComponent.get()) {
        if (removeBody) {
            r->bodyStayTime = bodyStayTime;
            r->setEnabled(true);
        } else {
            r->setEnabled(false);
        }
    }
    // Destroyed last, since the code above still reads this object's transform and fields. The
    // parent goes too when notParent is set and there is one.
    SceneObject* doomed = notParent && object().parent() ? object().parent() : &object();
    engine().destroy(*doomed);
}

void CharacterDamage::CopyTransformsRecurse(Transform& src, Transform& dst) {
    // The parent is placed before its children, because moving it afterwards would carry them out
    // of their copied world poses.
    dst.setPositionAndRotation(src.position(), src.rotation());
    for (SceneObject* c : dst.object().children())
        if (SceneObject* namesake = src.object().findChild(c->name()))
            CopyTransformsRecurse(namesake->transform(), c->transform());
}

}  // namespace salvo
