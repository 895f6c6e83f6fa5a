#pragma once
// Aim assist: while the view ray rests on an enemy's chest marker, turns the view a little towards
// it through the look control, every frame after the frame steps.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/physics/kept_ray_hit.hpp"
#include "engine/physics/physics_types.hpp"

namespace salvo {

class Collider;
class SmoothMouseLook;

class AutoAimAssist : public Component {
  public:
    static inline EngineLocal<Ref<AutoAimAssist>> Instance;
    static constexpr float kRayLength = 200.0f;

    float MaxVectorOffset = 7.0f;
    ObjectRef currentHitObject;
    uint32_t layerMask = kDefaultRaycastLayers;  // authored
    Vec3 origin;
    Vec3 direction;
    float currentHitDistance = 8.0f;
    float maxDistance = 8.0f;
    float sphereRadius = 2.0f;
    ObjectRef mainCamera;  // authored: the camera's object
    Ref<SmoothMouseLook> smoothMouseLook;
    bool updateAim = true;
    bool objectFound = false;  // read by nothing; stays: part of the component's authored record
    std::vector<ObjectRef> objects;
    float tempDot = 0;  // read by nothing; stays: part of the component's authored record
    std::optional<KeptRayHit> hit;

    void wake() override { Instance = this; }
    void start() override { updateAim = true; }
    void lateFrameStep() override { NewRayCast(); }
    void NewRayCast();
    void NewAutoAimAssist();

  private:
    // Returns false when the marker lies outside the pull region.
    bool pullTowards(SceneObject& marker);
};

}  // namespace salvo
