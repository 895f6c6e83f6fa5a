#pragma once
// The AI motor on the enemy root: walks and runs the body over the navigation mesh, turns it, keeps
// its animator in the state that matches what it does, and reports the death. It is the one place
// that knows the animator's trigger names.
#include "engine/anim/animator.hpp"
#include "engine/component.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/notification.hpp"
#include "kits/ai/ai_character_health.hpp"

namespace salvo {

class AIMotor : public Component {
  public:
    // Animator states of the kit's asset; the trigger of each is its name with a capital first letter.
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kRun = "run";
    static constexpr const char* kShoot = "shoot";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDie = "die";
    // The kit's animator asset: idle, walk, run, shoot, hit, die.
    static AnimatorControllerRef animatorAsset();

    // Raised exactly once, with the enemy root's scene object, when the enemy dies.
    SceneEvent<SceneObject*> onDead;
    // Authored; the character health on this object when left unset.
    Ref<AICharacterHealth> characterHealth;
    float walkSpeed = 1.5f;
    float runSpeed = 3.5f;
    float turnSpeed = 360.0f;  // degrees per second when turning on the spot
    float arriveDistance = 0.3f;

    bool isDead() const { return deadRaised_; }
    NavigationAgent* agent() const { return agent_.get(); }
    Animator* animator() const { return animator_.get(); }

    // Heads for the mesh point nearest `p`; false when there is none near it.
    bool moveTo(Vec3 p, bool run);
    // Stands still (the path is dropped).
    void stop();
    bool hasArrived() const;
    bool isMoving() const;
    bool isRunning() const { return running_; }
    // Turns towards `p` about the vertical axis, at most turnSpeed × frame time; true once facing it.
    bool faceTowards(Vec3 p);
    // Shooting stance: the animator plays shoot while standing.
    void setAiming(bool on) { aiming_ = on; }
    bool isAiming() const { return aiming_; }

    void wake() override;
    void frameStep() override;

  private:
    void hurt();
    void die();
    const char* wantedState() const;

    Ref<NavigationAgent> agent_;
    Ref<Animator> animator_;
    bool running_ = false;
    bool aiming_ = false;
    bool deadRaised_ = false;
};

}  // namespace salvo
