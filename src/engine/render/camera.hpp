#pragma once
// Cameras. Headless, a camera renders nothing, but its view is exact: pixel size, field of view
// and pose give the same screen rays and projections a drawn frame would have.
#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

struct ViewRay {
    Vec3 origin;
    Vec3 direction;  // unit length
};

enum class DepthTextureMode : unsigned { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(DepthTextureMode set, DepthTextureMode f) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

class Camera : public Component {
  public:
    // Vertical field of view in degrees, kept within (0, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float deg);
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Draw order among cameras; higher draws later.
    float depth = 0.0f;
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }

    // The enabled camera on an active object tagged "MainCamera" (the first to wake), or null.
    static Camera* main();

    // The ray from the camera through a screen point in pixels (origin bottom-left).
    ViewRay screenPointToRay(Vec2 pixel) const;
    // Pixels (x, y) and distance along the view axis (z); z < 0 is behind the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;

    int framesRendered() const { return framesRendered_; }

    void wake() override;

  private:
    friend class Rendering;
    float fieldOfView_ = 60.0f;
    int framesRendered_ = 0;
};

}  // namespace salvo
