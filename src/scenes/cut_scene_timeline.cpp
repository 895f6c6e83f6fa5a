/*
 * Runs the intro as one routine, started when the component is enabled and not started again after
 * that.
 */
#include "scenes/cut_scene_timeline.hpp"

#include "engine/engine.hpp"
#include "game/mission/game_manager.hpp"

namespace salvo {

void CutSceneTimeline::onEnable() {
    if (playing_ || ended) return;
    playing_ = true;
    startRoutine(play());
}

Routine CutSceneTimeline::play() {
    co_await WaitSeconds{cameraAt};
    if (GameManager* gm = GameManager::instance.get()) gm->StartFunctionForCamera();
    // The fields count from the start, so each wait is a difference: 0.5, 0.5 and 5 seconds by
    // default.
    co_await WaitSeconds{volleyAt - cameraAt};
    if (SceneObject* v = volley.get()) v->setActive(true);
    co_await WaitSeconds{length - volleyAt};
    ended = true;
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->guiCamera) gm->guiCamera->setActive(false);
    if (gm) gm->_CutSceneEnded();
}

}  // namespace salvo
