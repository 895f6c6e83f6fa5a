#pragma once
// Where the mission's, the splash's and the menu's widgets sit on the screen: anchors, positions and sizes on the 1920 x
// 1080 reference canvas, and the backdrops of the screens. Only what a player sees depends on it.
namespace salvo {

class SceneObject;

// `hud` and `screens` are the two canvases the mission HUD builder made.
void layOutMissionHud(SceneObject& hud, SceneObject& screens);
// The splash scene's canvas.
void layOutSplash(SceneObject& canvas);
// The main menu's canvas: every screen, overlay and pop-up, the gun strip and the level cards.
void layOutMenu(SceneObject& canvas);

}  // namespace salvo
