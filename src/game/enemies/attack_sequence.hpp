#pragma once
// Plain data describing a timed attack made of animation steps. Nothing reads these records.
#include <string>
#include <vector>

#include "engine/notification.hpp"

namespace salvo {

struct AttackHandle {
    std::string AnimationPlay;
    float enableAttackTriggerTime = 0;
    float disableAttackTriggerTime = 0;
    float timeToFinish = 0;
    float crossFade = 0.1f;
    float animatorSpeed = 0;
    SceneEvent<> onEnableAttackTrigger;
    SceneEvent<> onDisableAttackTrigger;
};

struct AttackSequence {
    std::vector<AttackHandle> sequence;
};

}  // namespace salvo
