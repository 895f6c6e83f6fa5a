#pragma once
// The player's body: walks by the input record's movement, relative to where the camera looks,
// and carries the camera at eye height.
#include "engine/component.hpp"

namespace salvo {

class PlayerWalker : public Component {
  public:
    float walkSpeed = 4.0f;
    float sprintSpeed = 6.5f;
    float jumpSpeed = 4.5f;
    float eyeHeight = 1.6f;
    ObjectRef cameraObj;  // authored: the camera the body carries

    void frameStep() override;
};

}  // namespace salvo
