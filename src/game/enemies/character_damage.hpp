#pragma once
// The soldier's damage receiver: the one entry point of damage to a soldier. It keeps the health,
// plays the hit reaction, hands the mission's last kill to the last-enemy bullet, and carries out the
// death: a ragdoll with the gun dropped as a pickup, or the swap for a pre-made dead body.
//
// Sound outcomes where the data can leave it open: damage that is negative or not a number is
// ignored (infinite damage kills); a starting health of 0 raises no alert; a killing hit on the last
// enemy with no attacker, no player shooting controller on it or no hit body dies at once.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/notification.hpp"
#include "engine/template.hpp"
#include "engine/vec.hpp"

namespace salvo {

class BodyRemover;
class EnemyArtificialIntelligence;
class RigidBody;

class CharacterDamage : public Component {
  public:
    using OnEnemyDie = Notification<EnemyArtificialIntelligence*>;
    // Raised on every soldier death, with the dying soldier's behaviour.
    static OnEnemyDie& onEnemyDie(Engine& engine);

    static constexpr float kMeleeMultiplier = 32.0f;
    static constexpr float kAlertShare = 0.65f;
    static constexpr float kGunDropForward = 0.45f;
    // The layer of dead bodies' parts, the one the death push probe sees by default.
    static constexpr int kDeathPushLayer = 13;

    SceneEvent<> onDie;
    Ref<EnemyArtificialIntelligence> AIComponent;
    Ref<BodyRemover> RemoveBodyComponent;
    float hitPoints = 100;
    float initialHitPoints = 0;
    float attackForce = 2.75f;
    Template gunItem;
    ObjectRef gunObj;
    ObjectRef gunInst;
    Vec3 gunItemRotation{0, 180, 180};
    std::vector<Ref<RigidBody>> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    Template deadReplacement;
    ObjectRef dead;
    AudioClipRef dieSound;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15;
    float gunStayTime = -1;
    float sloMoDeathChance = 0;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;
    Vec3 attackerPos2;
    Vec3 attackDir2;
    ObjectRef myTransform;
    bool explosionCheck = false;
    uint32_t raymask = 1u << kDeathPushLayer;
    bool lastEnemy = false;
    Ref<RigidBody> hitBodyP;
    float bodyForceP = 0;

    void onEnable() override;
    void frameStep() override;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                     bool isExplosion, RigidBody* hitBody, float bodyForce);
    void DeathFunctionNPC();
    Routine ApplyForce(Ref<RigidBody> body, float force);

  private:
    void RagDollDie(RigidBody* hitBody, float bodyForce);
    void Die();
    static void CopyTransformsRecurse(Transform& src, Transform& dst);
    void animatedSetUp();
    void switchToRagdoll();
    void dropGun();
    void playDeathSound();
    bool playerInMelee() const;
    void startBulletTime();
    // The kill shot's freeze: true when the last-enemy bullet was launched.
    bool handToLastEnemyBullet(Transform* attacker, RigidBody* hitBody);
};

}  // namespace salvo
