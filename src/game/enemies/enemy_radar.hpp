#pragma once
// A soldier's line-of-sight test: eleven rays from eye markers, far left to far right, asking whether
// any reaches the player. Every ray keeps its last result.
#include <optional>

#include "engine/component.hpp"
#include "engine/physics/kept_ray_hit.hpp"

namespace salvo {

class EnemyRadar : public Component {
  public:
    static constexpr int kPlayerLayer = 11;
    static constexpr const char* kPlayerTag = "PlayerNew";

    float Range = 0;
    ObjectRef ExtremeLeftEye, LeftEye, LeftMiddleEye, LeftNearEye, LeftCloseEye, MiddleEye, RightCloseEye,
        RightNearEye, RightMiddleEye, RightEye, ExtremeRightEye;
    std::optional<KeptRayHit> ExtremeLeftHit, LeftHit, LeftMiddleHit, LeftNearHit, LeftCloseHit, MiddleHit,
        RightCloseHit, RightNearHit, RightMiddleHit, RightHit, ExtremeRightHit;

    // True at the first ray that reaches the player; the later rays are then not cast. An eye
    // marker that is gone casts nothing and its record is cleared.
    bool CheckEnemy();

    // Rays cast by the last CheckEnemy.
    int raysCast() const { return raysCast_; }

  private:
    bool cast(const ObjectRef& eye, std::optional<KeptRayHit>& record, bool byLayer);
    int raysCast_ = 0;
};

}  // namespace salvo
