#pragma once
// What the pickups lying in a level share: their sound, their turn towards the player, their end
// with the mission, and freeing what was pooled onto them.
#include "engine/audio/audio_clip.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Component;
class PlayerController;
class SceneObject;

// The player controller through the main camera's camera rig, or nullptr.
PlayerController* findPlayerController(Component& self);
// Plays `clip` (if set) through the positional sound player at `at`: volume 0.75, blend 1, pitch 1,
// distances 1 to 500.
void playPickupSound(const AudioClipRef& clip, Vec3 at);
// Each frame: faces the player object; destroys the pickup once the mission is completed.
void pickupFrame(Component& self, PlayerController* player);
// Bullet marks among the children go back to the object pool; stuck arrows fall free.
void freePooledAttachments(SceneObject& holder);

}  // namespace salvo
