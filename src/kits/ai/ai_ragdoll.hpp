#pragma once
// The AI ragdoll: the body parts' rigid bodies (those of the children) stay kinematic, moved with the
// animated body, while the character lives, and turn dynamic when the character health it refers to
// dies. The colliders of its own object (the whole-body capsule) are switched off then, so they
// neither hold the falling parts nor block the way.
#include <vector>

#include "engine/component.hpp"
#include "engine/physics/rigid_body.hpp"
#include "kits/ai/ai_character_health.hpp"

namespace salvo {

class AIRagdoll : public Component {
  public:
    // Authored; the character health on this object when left unset.
    Ref<AICharacterHealth> characterHealth;

    bool isLimp() const { return limp_; }
    // The rigid bodies of the children, taken when the component wakes.
    const std::vector<Ref<RigidBody>>& bodies() const { return bodies_; }
    // Turns every body dynamic; done once.
    void goLimp();

    void wake() override;

  private:
    std::vector<Ref<RigidBody>> bodies_;
    bool limp_ = false;
};

}  // namespace salvo
