#pragma once
// The behaviour of a scripted soldier: walks its waypoints, plays the pose each waypoint orders, and
// once in combat runs at the player or stands and shoots, as its shooting range says.
//
// Defined outcomes the scene data can leave open, each with a warning naming the soldier: no
// waypoints, or an index outside them, holds the soldier where it stands (an index outside is first
// wrapped to 0 when there are waypoints); a waypoint object that is gone holds it too; no agent, motor
// or animator leaves the steps that need them undone. A move-on that arrives once the soldier is dead
// (this component disabled) does nothing.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/notification.hpp"

namespace salvo {

class CharacterDamage;
class CharacterHealth;
class Collider;
class CombatTrigger;
class EnemyMotor;
class EnemyShooter;
class NavigationAgent;
class PlayerWalker;
class WeaponInventory;

class EnemyArtificialIntelligence : public Component {
  public:
    static constexpr float kBehaviourSeconds = 7.2f;

    Ref<NavigationAgent> Intel;
    Ref<EnemyMotor> Motor;
    bool AttachWithCharacterHealth = false;
    Ref<CharacterHealth> Health;
    bool ShootingEnemy = false;
    Ref<EnemyShooter> ShooterController;
    bool SwitchToShootingMode = false;
    bool SwitchToChaseMode = false;
    bool PatrolEnemy = false;
    bool PatrolMode = false;
    bool coverMode = false;
    std::vector<ObjectRef> WayPoints;
    int CurrentWaypointIndex = 0;
    ObjectRef EnemyDetectionCast;
    float EnemyWalkSpeed = 1;
    float EnemyRunSpeed = 2.1f;
    ObjectRef CurrentDestination;
    bool CombatModeActive = false;
    bool HeadAlwaysTowardsEnemy = false;
    bool BehaviourAnimation = false;
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<CombatTrigger> CurrentCombatTrigger;
    std::vector<Ref<Collider>> colliders;
    ObjectRef playerObj;
    ObjectRef playerTransform;
    ObjectRef weaponObj;
    Ref<PlayerWalker> FPSWalker;
    Ref<WeaponInventory> PlayerWeaponsComponent;
    bool damaged = false;
    ObjectRef target;

    EnemyArtificialIntelligence();

    void wake() override;  // joins the soldiers' registry
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void frameStep() override;

    void InitializeComponents();
    void FaceTowardsEnemy();
    void SwitchToShooting();
    void SwitchtoCoverShooting();
    void ChangeEnemyLocomotion(const std::string& Type);
    void CombatMode();
    void CombatModeHit();
    void HelpEnemies();
    void Kill();
    void ToggleAgentStop(bool State);
    void ToggleAssistiveObjects(bool State);

  private:
    void InitializeBehaviour();
    void GoToNextWayPoint();
    void CalculatePath();
    void OnReachPathCommand();
    void MoveOnFromBehaviour();
    void MoveTowardsEnemy();
    void SwitchToChase();
    void DeactivateCombatMode();

    // "Stop" and "Hold" of the waypoint commands.
    void stop(void (EnemyMotor::*trigger)());
    void hold();
    // The waypoint object at the current index, or nullptr (with one warning per kind of fault).
    SceneObject* currentWaypoint();
    void warnOnce(unsigned bit, const std::string& what);

    Notification<>::Token enemyHitToken_ = 0;
    Engine* subscribedTo_ = nullptr;
    unsigned warned_ = 0;
};

}  // namespace salvo
