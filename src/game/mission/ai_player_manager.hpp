/*
 * Each shot writes its loudness into a field that a delayed operation sets back to zero 0.05 s
 * later, so whoever listens for shots has to read it within that window.
 */
#pragma once
// Holds the loudness of the player's last shot for a moment.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"

namespace salvo {

class AIPlayerManager : public Component {
  public:
    static inline EngineLocal<Ref<AIPlayerManager>> Instance;
    static constexpr float kVolumeHold = 0.05f;
    ObjectRef Player;
    bool BulletNoise = false;
    float CurrentBulletVolume = 0.0f;

    AIPlayerManager() {
        // The delayed call finds the operation by this text, so it must match the string passed to
        // invoke below.
        defineOperation("DeactivateBulletVolume", [this] { DeactivateBulletVolume(); });
    }
    void wake() override { Instance = this; }
    void GenerateBulletVolume(float BulletVolume) {
        CurrentBulletVolume = BulletVolume;
        invoke("DeactivateBulletVolume", kVolumeHold);
    }

  private:
    void DeactivateBulletVolume() { CurrentBulletVolume = 0.0f; }
};

}  // namespace salvo
