#pragma once
// A ray hit kept past its frame. The engine's hit record points at the collider only until the
// frame ends; this one holds it by handle, so a destroyed collider reads as absent.
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/ref.hpp"

namespace salvo {

struct KeptRayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;

    static KeptRayHit of(const RaycastHit& h) {
        return KeptRayHit{h.collider, h.point, h.normal, h.distance};
    }
};

}  // namespace salvo
