#pragma once
// The intro cut scene of missions 1 to 3, as a scripted timeline: the camera takes over, the
// enemies' volley flies, and the mission controller is told once when it is over.
#include "engine/component.hpp"

namespace salvo {

class CutSceneTimeline : public Component {
  public:
    float cameraAt = 0.5f;  // game seconds from the start
    float volleyAt = 1.0f;
    float length = 6.0f;
    ObjectRef volley;  // the CutSceneBullets object, shown when the volley starts
    bool ended = false;

    void onEnable() override;

  private:
    Routine play();
    bool playing_ = false;
};

}  // namespace salvo
