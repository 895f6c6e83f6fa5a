/*
 * Works out each frame whether the player walks, tells the crosshair only when that changes, and
 * counts steps by elapsed time.
 */
#include "kits/shooter/footsteps.hpp"

#include "engine/engine.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/player_input.hpp"

namespace salvo {

void Footsteps::frameStep() {
    PlayerInputRecord* in = PlayerInputRecord::current();
    CameraRig* rig = CameraRig::onMainCamera(engine());
    SceneObject* player = rig ? rig->playerObj.get() : nullptr;
    PlayerController* pc = player ? player->getComponent<PlayerController>() : nullptr;
    // A player with 1 hit point or less counts as standing still.
    bool moving = in && pc && pc->hitPoints > 1 && (in->moveX != 0.0f || in->moveY != 0.0f);
    auto* target = dynamic_cast<CrosshairTarget*>(crosshair.get());
    if (moving && !walking) {
        walking = true;
        if (target) target->AnimateIN();
    } else if (!moving && walking) {
        walking = false;
        if (target) target->AnimateOUT();
    }
    if (moving) {
        // The time is kept over a pause: 0.3 seconds before it and 0.2 after make one step at the
        // default interval.
        sinceStep_ += engine().time().deltaTime();
        if (sinceStep_ >= stepInterval) {
            sinceStep_ = 0;
            ++steps;
        }
    }
}

}  // namespace salvo
