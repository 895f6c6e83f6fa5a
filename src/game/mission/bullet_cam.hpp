#pragma once
// The follow camera of the kill shot: flies towards the dead enemy and hands back to the mission
// controller once it is close.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class BulletCam : public Component {
  public:
    static constexpr float kArrivalDistance = 5.0f;

    Ref<SceneObject> target;  // the target's position node
    float smoothTime = 3.0f;
    Vec3 velocity;
    bool canFollow = false;

    void frameStep() override;
    void FollowBullet(SceneObject& bullet);
};

}  // namespace salvo
