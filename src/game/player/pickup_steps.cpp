/*
 * Holds the steps that the level pickups call from their own start, frame and removal code. The
 * functions keep no state between calls: each works on the component or object passed in and looks
 * up the rig and the mission afresh.
 */
#include "game/player/pickup_steps.hpp"

#include <vector>

#include "engine/engine.hpp"
#include "kits/shooter/bullet_mark.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/positional_sound_player.hpp"
#include "kits/shooter/stuck_arrow.hpp"

namespace salvo {

namespace {
constexpr float kPickupVolume = 0.75f;
}  // namespace

PlayerController* findPlayerController(Component& self) {
    CameraRig* rig = CameraRig::onMainCamera(self.engine());
    SceneObject* player = rig ? rig->playerObj.get() : nullptr;
    return player ? player->getComponent<PlayerController>() : nullptr;
}

void playPickupSound(const AudioClipRef& clip, Vec3 at) {
    if (clip) PositionalSoundPlayer::playClipAt(clip, at, kPickupVolume, 1.0f, 1.0f, 1.0f, 500.0f);
}

void pickupFrame(Component& self, PlayerController* player) {
    if (player) {
        Vec3 to = player->transform().position() - self.transform().position();
        // At practically the same spot, within 0.0001 units, there is no direction to face, so the
        // pickup keeps its rotation.
        if (to.sqrMagnitude() > 1e-8f) self.transform().lookAt(player->transform().position());
    }
    MissionLink* m = MissionLink::current();
    if (m && m->missionCompleted()) self.engine().destroy(self.object());
}

void freePooledAttachments(SceneObject& holder) {
    BulletMark::releaseAllUnder(holder);
    // The arrows below the holder are gathered first, leaving out one on the holder itself, and
    // released only once the list is complete. Each is looked up again through its Ref, so one
    // that has gone in the meantime is skipped.
    std::vector<Ref<StuckArrow>> arrows;
    for (StuckArrow* s : holder.getComponentsInChildren<StuckArrow>())
        if (&s->object() != &holder) arrows.emplace_back(s);
    for (auto& r : arrows)
        if (StuckArrow* s = r.get()) s->release();
}

}  // namespace salvo
