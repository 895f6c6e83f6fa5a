/*
 * Turns the input record into a walk along the camera's heading, then moves the camera object to
 * eye height above the body. Without a record the body gets a zero move; while dead or restarting
 * it gets none.
 */
#include "kits/shooter/player_walker.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/character_mover.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_input.hpp"

namespace salvo {

void PlayerWalker::frameStep() {
    CharacterMover* mover = getComponent<CharacterMover>();
    PlayerController* pc = getComponent<PlayerController>();
    PlayerInputRecord* in = PlayerInputRecord::current();
    float dt = engine().time().deltaTime();
    if (mover && pc && !pc->dead && !pc->restarting) {
        Vec3 move{};
        if (in) {
            SceneObject* cam = cameraObj.get();
            Vec3 fwd = cam ? cam->transform().forward() : transform().forward();
            fwd.y = 0;
            fwd = fwd.normalized();
            // Looking straight up or down leaves no horizontal part, so a fixed heading stands in.
            if (fwd.sqrMagnitude() < 1e-6f) fwd = Vec3::forward();
            Vec3 right = cross(Vec3::up(), fwd);
            move = fwd * in->moveY + right * in->moveX;
            // Forward and right together, (1, 1), would be 1.41 long and faster than walking
            // straight; shorter moves keep their length.
            if (move.sqrMagnitude() > 1.0f) move = move.normalized();
            float speed = in->sprintHold && in->moveY > 0 ? sprintSpeed : walkSpeed;
            move *= speed;
            if (in->jumpPress && mover->isGrounded()) mover->jump(jumpSpeed);
        }
        mover->walk(move, dt);
    }
    // Outside the check above, so the camera stays on the body during a restart too.
    if (SceneObject* cam = cameraObj.get())
        cam->transform().setPosition(transform().position() + Vec3{0, eyeHeight, 0});
}

}  // namespace salvo
