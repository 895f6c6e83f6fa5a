/*
 * Holds one frame's input as plain public fields, with no logic of its own. Readers fetch the
 * record through current() in their own frame steps and must cope with nullptr: the walker then
 * stands still, the gun skips its step and the sights drop the zoom. Nothing here lowers a flag
 * again, so whoever fills the record must also clear the press flags, or one press counts in every
 * later frame.
 */
#pragma once
// The per-frame input record the shooter kit reads: held flags, pressed-this-frame flags and
// filtered movement and look values. The game's input component fills it; the kit finds the live
// one through active().
#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/vec.hpp"

namespace salvo {

// current() is the registered record, or nullptr when its component is gone.
class PlayerInputRecord : public LiveLink<PlayerInputRecord> {
  public:
    virtual ~PlayerInputRecord() = default;

    // The gun reads the held flag, not the press, so holding it repeats shots at the gun's rate.
    bool fireHold = false;
    bool firePress = false;
    // Ignored by the gun while its magazine is full, or while it is reloading or being drawn.
    bool reloadPress = false;
    bool fireModePress = false;
    bool jumpHold = false;
    // The walker jumps on this only when the body is grounded in that same frame.
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    // Counts only together with a moveY above 0, so there is no sprinting backwards or purely
    // sideways.
    bool sprintHold = false;
    bool zoomHold = false;
    bool zoomPress = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool useHold = false;
    bool usePress = false;
    bool usePressUp = false;
    bool toggleCameraHold = false;
    bool toggleCameraDown = false;
    bool grenadeHold = false;
    bool deadzonePress = false;
    bool meleePress = false;
    bool flashlightPress = false;
    bool holsterPress = false;
    bool dropPress = false;
    bool bulletTimePress = false;
    bool moveHold = false;
    bool movePress = false;
    bool throwHold = false;
    bool helpPress = false;
    bool menuPress = false;
    bool pausePress = false;
    bool selectNextPress = false;
    bool selectPrevPress = false;
    bool selectGrenPress = false;
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;
    float mouseWheel = 0;
    bool leftHold = false;
    bool rightHold = false;
    bool forwardHold = false;
    bool backHold = false;
    float moveXButton = 0;
    float moveYButton = 0;
    float deadzone = 0.2f;
    Vec2 moveInput;
    Vec2 lookInput;
    // Sideways share of the walk, with moveY as the forward share; the walker cuts the pair to
    // length 1 if it is longer.
    float moveX = 0;
    float moveY = 0;
    float lookX = 0;
    float lookY = 0;
    bool xboxDpadLeftHold = false;
    bool xboxDpadRightHold = false;
    bool xboxDpadUpHold = false;
    bool xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false;
    bool xboxDpadRightPress = false;
    bool xboxDpadUpPress = false;
    bool xboxDpadDownPress = false;
    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;
    bool fireBtn = false;
};

}  // namespace salvo
