#pragma once
// The intro cut scene's volley: ten bullets from a locator, one every 0.35 s.
#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/template.hpp"

namespace salvo {

class CutSceneBullets : public Component {
  public:
    static constexpr int kVolley = 10;
    static constexpr float kFirstShotDelay = 0.15f;
    static constexpr float kShotInterval = 0.35f;

    Template bulletPrefab;
    ObjectRef spawnLocator;
    float bulletSpeed = 2000.0f;
    ObjectRef copter;          // read by nothing; stays: the cut scene's binding to its helicopter
    AudioClipRef bulletSound;  // read by nothing; stays: the cut scene's authored volley sound
    Vec3 tempDirection;
    int fired = 0;

    void start() override { startRoutine(StartEnemyFiring()); }
    Routine StartEnemyFiring();
};

}  // namespace salvo
