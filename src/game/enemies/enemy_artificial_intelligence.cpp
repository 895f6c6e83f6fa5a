/*
 * Drives one soldier as a small state machine built on two flags, PatrolMode and CombatModeActive.
 * On patrol, each frame checks for arrival, and the waypoint's command then decides between a
 * pose, a halt or the next leg. In combat, each frame reads the shooting range and either faces
 * the player and shoots or chases. Movement goes through the navigation agent and poses through
 * the motor, and either may be absent. Combat begins from a trigger volume, a hit or the shared
 * enemy-hit notification, and outranks patrol wherever both flags are set.
 */
#include "game/enemies/enemy_artificial_intelligence.hpp"

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "game/enemies/bullet_collision_detection.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/combat_trigger.hpp"
#include "game/enemies/enemy_accessory.hpp"
#include "game/enemies/enemy_motor.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/enemies/enemy_way_point.hpp"
#include "game/enemies/shooting_range.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_walker.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

namespace {
// Each value is a separate bit, so one unsigned mask remembers which warnings were already given;
// a new kind needs the next free power of two.
enum WarnBit : unsigned {
    kNoAgent = 1,
    kNoMotor = 2,
    kNoWaypoints = 4,
    kIndexOutside = 8,
    kWaypointGone = 16,
    kNoRange = 32,
    kNoPlayer = 64,
};
}  // namespace

// These names are looked up as text: the string given to invoke for the delayed move-on has to
// match the one registered here exactly.
EnemyArtificialIntelligence::EnemyArtificialIntelligence() {
    defineOperation("MoveOnFromBehaviour", [this] { MoveOnFromBehaviour(); });
    defineOperation("SwitchtoCoverShooting", [this] { SwitchtoCoverShooting(); });
    defineOperation("CombatModeHit", [this] { CombatModeHit(); });
    defineOperation("DeactivateCombatMode", [this] { DeactivateCombatMode(); });
    defineOperation("FaceTowardsEnemy", [this] { FaceTowardsEnemy(); });
    defineOperation("SwitchToShooting", [this] { SwitchToShooting(); });
}

void EnemyArtificialIntelligence::warnOnce(unsigned bit, const std::string& what) {
    if (warned_ & bit) return;
    warned_ |= bit;
    logWarning("soldier '" + object().name() + "': " + what);
}

// The engine is remembered so that onDisable removes the token from the same notification it was
// added to. The callback holds a Ref rather than a bare pointer and checks it before use.
void EnemyArtificialIntelligence::onEnable() {
    subscribedTo_ = &engine();
    enemyHitToken_ =
        BulletCollisionDetection::enemyhit(engine()).add([self = Ref<EnemyArtificialIntelligence>(this)] {
            if (EnemyArtificialIntelligence* ai = self.get()) ai->HelpEnemies();
        });
}

void EnemyArtificialIntelligence::onDisable() {
    if (subscribedTo_ && enemyHitToken_)
        BulletCollisionDetection::enemyhit(*subscribedTo_).remove(enemyHitToken_);
    enemyHitToken_ = 0;
    subscribedTo_ = nullptr;
}

void EnemyArtificialIntelligence::wake() {
    engine().subsystem<Registry<EnemyArtificialIntelligence>>().add(*this);
}

void EnemyArtificialIntelligence::start() {
    InitializeComponents();
    InitializeBehaviour();
}

// Runs before InitializeBehaviour, because the first patrol leg already needs the agent and the
// motor. Without a camera rig the player references stay null, which is reported only when the
// soldier first tries to face or follow the player.
void EnemyArtificialIntelligence::InitializeComponents() {
    Intel = getComponent<NavigationAgent>();
    Motor = getComponent<EnemyMotor>();
    if (!Intel) warnOnce(kNoAgent, "no navigation agent; it cannot walk, stop or chase");
    if (!Motor) warnOnce(kNoMotor, "no enemy motor; it plays no animation");
    if (AttachWithCharacterHealth) CharacterDamageComponent = getComponent<CharacterDamage>();
    colliders.clear();
    for (Collider* c : object().getComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
    CameraRig* rig = CameraRig::onMainCamera(engine());
    playerObj = rig ? rig->playerObj.get() : nullptr;
    playerTransform = playerObj;
    SceneObject* weapons = rig ? rig->weaponObj.get() : nullptr;
    PlayerWeaponsComponent = weapons ? weapons->getComponentInChildren<WeaponInventory>(true) : nullptr;
    FPSWalker = playerObj ? playerObj->getComponent<PlayerWalker>() : nullptr;
}

void EnemyArtificialIntelligence::InitializeBehaviour() {
    if (ShootingEnemy) ShooterController = getComponent<EnemyShooter>();
    if (PatrolMode) GoToNextWayPoint();
}

void EnemyArtificialIntelligence::frameStep() {
    if (PatrolMode && !CombatModeActive) {
        CalculatePath();
        return;
    }
    if (!CombatModeActive) return;
    SceneObject* cast = EnemyDetectionCast.get();
    ShootingRange* range = cast ? cast->getComponent<ShootingRange>() : nullptr;
    if (!range)
        warnOnce(kNoRange,
                 "no shooting range on its EnemyDetectionCast; it reads the player as out of range");
    // The two Switch flags make each change of state act once, while facing or chasing repeats
    // every frame. If the range stays true for three frames, the soldier turns three times but
    // SwitchToShooting runs only on the first.
    if (range && range->InShootingRange) {
        FaceTowardsEnemy();
        if (!SwitchToShootingMode) {
            SwitchToShooting();
            SwitchToShootingMode = true;
            SwitchToChaseMode = false;
        }
    } else {
        MoveTowardsEnemy();
        if (!SwitchToChaseMode) {
            SwitchToChase();
            SwitchToShootingMode = false;
            SwitchToChaseMode = true;
        }
    }
}

SceneObject* EnemyArtificialIntelligence::currentWaypoint() {
    if (WayPoints.empty()) {
        warnOnce(kNoWaypoints, "no waypoints; it holds where it stands");
        return nullptr;
    }
    // The index is corrected every time, though the warning comes once. With 3 waypoints, index 3
    // or -1 becomes 0 and the patrol goes on from there.
    if (CurrentWaypointIndex < 0 || CurrentWaypointIndex >= static_cast<int>(WayPoints.size())) {
        warnOnce(kIndexOutside, "waypoint index " + std::to_string(CurrentWaypointIndex) +
                                    " is outside its " + std::to_string(WayPoints.size()) +
                                    " waypoints; it starts over at 0");
        CurrentWaypointIndex = 0;
    }
    SceneObject* wp = WayPoints[static_cast<size_t>(CurrentWaypointIndex)].get();
    if (!wp)
        warnOnce(kWaypointGone,
                 "waypoint " + std::to_string(CurrentWaypointIndex) + " is gone; it holds where it stands");
    return wp;
}

// Walks to the waypoint at the current index; advancing the index is the caller's job. PatrolMode
// is turned on here because hold cleared it during a pose, and hold clears it again if there is no
// waypoint to walk to.
void EnemyArtificialIntelligence::GoToNextWayPoint() {
    if (CombatModeActive) return;
    PatrolMode = true;
    SceneObject* wp = currentWaypoint();
    if (!wp) {
        hold();
        return;
    }
    NavigationAgent* agent = Intel.get();
    if (agent) agent->setStopped(false);
    CurrentDestination = wp;
    if (EnemyMotor* m = Motor.get()) {
        m->ResetAllTriggers();
        m->TriggerWalk();
    }
    if (agent && agent->enabled()) agent->setDestination(wp->transform().position());
}

void EnemyArtificialIntelligence::CalculatePath() {
    NavigationAgent* agent = Intel.get();
    // Arrival is not judged while a path is still being worked out, so the distance compared below
    // belongs to a finished path.
    if (!agent || agent->pathPending() || CombatModeActive) return;
    // The agent halts at its stopping distance give or take rounding, so a hair over it is arrival.
    constexpr float kRounding = 1e-3f;
    if (agent->remainingDistance() <= agent->stoppingDistance + kRounding) OnReachPathCommand();
}

// Takes the pose as a pointer to a motor method. Earlier triggers are cleared before the new one
// is set; the other order would clear the new one too.
void EnemyArtificialIntelligence::stop(void (EnemyMotor::*trigger)()) {
    if (NavigationAgent* agent = Intel.get()) agent->setStopped(true);
    if (EnemyMotor* m = Motor.get()) {
        m->ResetAllTriggers();
        (m->*trigger)();
    }
}

// Clearing PatrolMode keeps frameStep from checking arrival again, so a pose command is carried
// out once and not every frame.
void EnemyArtificialIntelligence::hold() {
    PatrolMode = false;
    if (NavigationAgent* agent = Intel.get()) agent->setVelocity(Vec3::zero());
}

void EnemyArtificialIntelligence::OnReachPathCommand() {
    SceneObject* wp = currentWaypoint();
    if (!wp) {
        hold();
        return;
    }
    EnemyWayPoint* point = wp->getComponent<EnemyWayPoint>();
    // Patrol stays on here, as it does for an unknown command, so the arrival check simply repeats
    // next frame.
    if (!point) return;
    const std::string& command = point->EnemyWayPointCommand;
    // Setting BehaviourAnimation is what lets a later MoveOnFromBehaviour take effect. HoldingPost
    // and UsingScreen set it too but schedule no move-on, so the soldier keeps that pose until
    // something else calls for a change.
    auto timedPose = [this](void (EnemyMotor::*trigger)()) {
        stop(trigger);
        hold();
        BehaviourAnimation = true;
    };
    if (command == "Looking") {
        timedPose(&EnemyMotor::TriggerLooking);
        invoke("MoveOnFromBehaviour", kBehaviourSeconds);
    } else if (command == "WarmingUp") {
        timedPose(&EnemyMotor::TriggerWarmingUp);
        invoke("MoveOnFromBehaviour", kBehaviourSeconds);
    } else if (command == "Texting") {
        timedPose(&EnemyMotor::TriggerTexting);
        if (EnemyAccessory* acc = getComponent<EnemyAccessory>(); acc && acc->UsesMobilePhone)
            if (SceneObject* phone = acc->MobilePhone.get()) phone->setActive(true);
        invoke("MoveOnFromBehaviour", kBehaviourSeconds);
    } else if (command == "HoldingPost") {
        timedPose(&EnemyMotor::TriggerHoldingPost);
    } else if (command == "UsingScreen") {
        timedPose(&EnemyMotor::TriggerUsingScreen);
    } else if (command == "FiringPost") {
        stop(&EnemyMotor::TriggerUsingScreen);
        hold();
    } else if (command == "Idle") {
        stop(&EnemyMotor::TriggerIdle);
        hold();
    } else if (command == "MoveOn") {
        // Wraps after the last waypoint: with 3 of them the index runs 0, 1, 2, 0. A single
        // waypoint leads back to itself.
        int last = static_cast<int>(WayPoints.size()) - 1;
        CurrentWaypointIndex = CurrentWaypointIndex >= last ? 0 : CurrentWaypointIndex + 1;
        GoToNextWayPoint();
    }
}

void EnemyArtificialIntelligence::MoveOnFromBehaviour() {
    // BehaviourAnimation is cleared by CombatMode, so a move-on scheduled before combat does
    // nothing when it arrives.
    if (!isActiveAndEnabled() || !BehaviourAnimation) return;
    BehaviourAnimation = false;
    if (CurrentWaypointIndex + 1 == static_cast<int>(WayPoints.size())) {
        CurrentWaypointIndex = 0;
        return;
    }
    ++CurrentWaypointIndex;
    GoToNextWayPoint();
}

void EnemyArtificialIntelligence::FaceTowardsEnemy() {
    SceneObject* player = playerTransform.get();
    if (!player) {
        warnOnce(kNoPlayer, "no player to face or follow");
        return;
    }
    Vec3 p = player->transform().position();
    Vec3 own = transform().position();
    // Height is left out, so the soldier turns without tilting. Closer than about 0.0001 units
    // horizontally there is no usable direction, and the current facing is kept.
    if (Vec3{p.x - own.x, 0, p.z - own.z}.sqrMagnitude() < 1e-8f) return;
    transform().lookAt({p.x, own.y, p.z});
}

void EnemyArtificialIntelligence::MoveTowardsEnemy() {
    SceneObject* player = playerTransform.get();
    if (!player) {
        warnOnce(kNoPlayer, "no player to face or follow");
        return;
    }
    // Called every chase frame, so the destination follows a moving player.
    if (NavigationAgent* agent = Intel.get(); agent && agent->enabled())
        agent->setDestination(player->transform().position());
}

void EnemyArtificialIntelligence::SwitchToChase() {
    if (NavigationAgent* agent = Intel.get()) agent->setStopped(false);
    ChangeEnemyLocomotion("Run");
}

// Stopping the agent and zeroing its velocity keep the soldier from sliding on while the shooting
// pose starts.
void EnemyArtificialIntelligence::SwitchToShooting() {
    NavigationAgent* agent = Intel.get();
    if (agent) agent->setStopped(true);
    if (EnemyMotor* m = Motor.get()) m->TriggerShoot();
    if (agent) agent->setVelocity(Vec3::zero());
}

void EnemyArtificialIntelligence::SwitchtoCoverShooting() {
    NavigationAgent* agent = Intel.get();
    if (agent) agent->setStopped(true);
    if (EnemyMotor* m = Motor.get()) m->BoolCover();
    if (agent) agent->setVelocity(Vec3::zero());
}

// Only the exact texts "Walk" and "Run" act; any other leaves speed and animation as they are.
void EnemyArtificialIntelligence::ChangeEnemyLocomotion(const std::string& Type) {
    NavigationAgent* agent = Intel.get();
    EnemyMotor* m = Motor.get();
    if (Type == "Walk") {
        if (agent) agent->speed = EnemyWalkSpeed;
        if (m) {
            m->ResetAllTriggers();
            m->TriggerWalk();
        }
    } else if (Type == "Run") {
        if (agent) agent->speed = EnemyRunSpeed;
        if (m) {
            m->ResetAllTriggers();
            m->TriggerRun();
        }
    }
}

void EnemyArtificialIntelligence::CombatMode() {
    if (CombatModeActive) return;
    CombatModeActive = true;
    BehaviourAnimation = false;
}

void EnemyArtificialIntelligence::CombatModeHit() {
    if (!CombatModeActive) CombatModeActive = true;
}

// Runs on each enabled soldier when the enemy-hit notification fires, with no check of distance or
// of who was hit.
void EnemyArtificialIntelligence::HelpEnemies() {
    if (!CombatModeActive) CombatModeActive = true;
}

void EnemyArtificialIntelligence::DeactivateCombatMode() {
    // Must be cleared before GoToNextWayPoint, which returns at once during combat. The waypoint
    // index is untouched by the chase, so patrol resumes towards the same waypoint, at walking
    // speed again.
    CombatModeActive = false;
    PatrolMode = true;
    if (CombatTrigger* t = CurrentCombatTrigger.get()) t->ReactivateTriggers();
    ChangeEnemyLocomotion("Walk");
    GoToNextWayPoint();
}

// With the agent disabled, the enabled checks before setDestination skip any further movement
// orders.
void EnemyArtificialIntelligence::Kill() {
    if (NavigationAgent* agent = Intel.get()) agent->setEnabled(false);
    if (EnemyMotor* m = Motor.get())
        if (Animator* a = m->AnimationController.get()) a->setEnabled(false);
}

void EnemyArtificialIntelligence::ToggleAgentStop(bool State) {
    if (NavigationAgent* agent = Intel.get()) agent->setStopped(State);
}

void EnemyArtificialIntelligence::ToggleAssistiveObjects(bool /*State*/) {}

}  // namespace salvo
