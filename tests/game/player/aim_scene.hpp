#pragma once
// A small mission-like scene for aim assist and automatic fire: ground, a wall, the player rig
// with the game's input, look, aim assist and automatic fire, and enemies of the AI kit whose
// chest carries the aim marker.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/physics/physics_types.hpp"
#include "game/player/mission_player.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/player_rig.hpp"
#include "kits/touch/touch_input.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {

class AutoAimAssist;
class AutoFire;
class InputControl;
class SmoothMouseLook;

namespace aimtest {

struct Enemy {
    SceneObject* root = nullptr;
    SceneObject* chest = nullptr;
    AIShooterController* shooter = nullptr;
    AICharacterHealth* health = nullptr;
};

class AimScene : public testing::EngineTest {
  protected:
    AimScene();

    // Ground, the player rig at the origin facing +z, the game's player components; then `extra`.
    void build(const std::function<void(Engine&)>& extra = {});
    // An enemy of the AI kit standing at `at`, facing the player, carrying `gunItem`.
    Enemy spawnEnemy(Vec3 at, const std::string& gunItem = "Pickup_AK47");

    // Sets the look control's yaw (right) and pitch (up) and the view to match, so the look step
    // has nothing left to ease.
    void setView(float yawDeg, float pitchDeg);
    // Points the view at a world point, turned by the given offsets.
    void viewAt(Vec3 point, float yawOffsetDeg = 0, float pitchOffsetDeg = 0);
    // Angle between the view and the direction to a world point.
    float viewErrorDeg(Vec3 point) const;
    Vec3 eye() const;
    // Past the look control's first second, with the view resting on the sky.
    void settle();

    TouchInput& touch() { return TouchInput::of(engine()); }

    PlayerRigParts rig;
    InputControl* input = nullptr;
    SmoothMouseLook* look = nullptr;
    AutoAimAssist* aim = nullptr;
    AutoFire* fire = nullptr;
};

}  // namespace aimtest
}  // namespace salvo
