/*
 * Converts between screen pixels and world space through the camera's transform, with separate
 * arithmetic for orthographic and perspective views. Both directions pass through coordinates from
 * -1 to 1. Waking registers the camera with Rendering, which main asks for the current one.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scalar.hpp"

namespace salvo {

void Camera::setFieldOfView(float deg) {
    // NaN can't be ordered against the limits, so it leaves the old angle in place.
    if (std::isnan(deg)) return;
    fieldOfView_ = scalar::clamp(deg, 0.01f, 179.0f);
}

Camera* Camera::main() {
    Rendering* r = Engine::current().findSubsystem<Rendering>();
    return r ? r->mainCamera() : nullptr;
}

void Camera::wake() {
    engine().subsystem<Rendering>().add(*this);
}

ViewRay Camera::screenPointToRay(Vec2 pixel) const {
    const Transform& t = transform();
    // At least one pixel each way, so the divisions below are defined.
    float w = static_cast<float>(std::max(pixelWidth, 1)), h = static_cast<float>(std::max(pixelHeight, 1));
    // Normalised device coordinates, -1..1 on both axes.
    float nx = pixel.x / w * 2.0f - 1.0f, ny = pixel.y / h * 2.0f - 1.0f;
    if (orthographic) {
        Vec3 local{nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane};
        // Orthographic rays are parallel: the pixel moves the origin, not the direction.
        return {t.transformPoint(local), t.forward()};
    }
    // Half the view's height at distance 1, about 0.577 for 60 degrees. At 1920 by 1080, pixel
    // (960, 540) gives nx = ny = 0, straight ahead.
    float halfH = std::tan(fieldOfView_ * 0.5f * scalar::kDeg2Rad);
    Vec3 dirLocal{nx * halfH * aspect(), ny * halfH, 1.0f};
    Vec3 dir = t.transformDirection(dirLocal).normalized();
    return {t.position() + dir * nearClipPlane, dir};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    Vec3 local = t.inverseTransformPoint(world);
    float w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    float nx, ny;
    if (orthographic) {
        nx = local.x / (orthographicSize * aspect());
        ny = local.y / orthographicSize;
    } else {
        float halfH = std::tan(fieldOfView_ * 0.5f * scalar::kDeg2Rad);
        // Keeps the division finite for points level with the camera. Points behind keep their
        // negative z, which mirrors x and y, so callers must check the returned z.
        float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        nx = local.x / (z * halfH * aspect());
        ny = local.y / (z * halfH);
    }
    return {(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h, local.z};
}

}  // namespace salvo
