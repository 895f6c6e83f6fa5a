#pragma once
// Automatic fire: holds the fire input while the gun's ray rests on a living enemy or an intact
// barrel, and outlines the living enemy under that ray.
#include <cstdint>
#include <optional>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/physics/physics_types.hpp"
#include "game/player/auto_aim_assist.hpp"

namespace salvo {

class Material;
class SkinnedMeshRenderer;

class AutoFire : public Component {
  public:
    static inline EngineLocal<Ref<AutoFire>> instance;
    static constexpr float kRayLength = 200.0f;
    static constexpr float kOutlineWidth = 0.025f;

    ObjectRef rayCastPos;  // authored: the ray starts here, along its forward axis
    bool isautoFire = false;
    std::optional<KeptRayHit> myRay;
    uint32_t enemyMask = kDefaultRaycastLayers;  // authored
    uint32_t barrelMask = 0;                     // read by nothing; stays: an authored scene value
    Ref<SkinnedMeshRenderer> meshRenderer;

    void onEnable() override { instance = this; }
    void frameStep() override;
    void SwapShader(bool canSwap, Material* material, SkinnedMeshRenderer& renderer);

  private:
    std::optional<RaycastHit> castRay();
    void outline(const RaycastHit& hit);
    ObjectRef warnedNoBody_;  // the last enemy reported without a body mesh
};

}  // namespace salvo
