#pragma once
// The behaviour state machine of a spawned enemy. A stopped enemy stands still. Otherwise it patrols
// its waypoint area until it notices its target (by sight, or because it was hurt), then chases it
// (when its AI controller allows) until the target is in sight and within attack range, and there
// stands and shoots, the first shot no sooner than its reaction time after noticing. Out of sight
// for `forgetTime`, it goes back to patrolling.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class AIController;
class AIMotor;
class AIShooterController;
class AICharacterHealth;
class Transform;

enum class AIState { Idle, Patrol, Chase, Attack, Dead };

const char* aiStateName(AIState s);

class BehaviourController : public Component {
  public:
    // Spawned enemies stay still until the spawn routine clears this.
    bool stopped = true;
    float reactionTime = 1.0f;    // from noticing to the first shot
    float senseInterval = 0.2f;   // between sight checks
    float waypointPause = 1.0f;   // at each patrol point
    float forgetTime = 10.0f;     // out of sight this long, an alerted enemy patrols again
    float repathInterval = 0.5f;  // while chasing a moving target
    float aimTolerance = 15.0f;   // degrees off the target a shot may still leave

    AIState state() const { return state_; }
    bool alerted() const { return alerted_; }
    bool seesTarget() const { return seeing_; }
    Vec3 lastKnownPosition() const { return lastKnown_; }
    // The target becomes known at `where`.
    void notice(Vec3 where);

    void wake() override;
    void start() override;
    void frameStep() override;

  private:
    void sense(double now);
    void fight(SceneObject& target, double now);
    void patrol(double now);
    void hurtBy(Transform* attacker);
    void enter(AIState s);

    Ref<AIController> ai_;
    Ref<AIMotor> motor_;
    Ref<AIShooterController> shooter_;
    Ref<AICharacterHealth> health_;
    AIState state_ = AIState::Idle;
    bool alerted_ = false;
    bool seeing_ = false;
    double noticedAt_ = 0;
    double lastSeen_ = 0;
    double nextSense_ = 0;
    double nextRepath_ = 0;
    Vec3 lastKnown_{};
    // Patrol progress.
    Ref<Component> patrolArea_;
    size_t patrolIndex_ = 0;
    bool patrolMoving_ = false;
    double pauseUntil_ = 0;
};

}  // namespace salvo
