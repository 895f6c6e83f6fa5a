#pragma once
// Draws a scene view with OpenGL 3.3 core into an off-screen target the size of the window: flat
// shapes lit by the sun, fogged towards the sky, outlined through the stencil, then the screen
// distortion as a shader pass (the sources into a two-channel float target, a composite that
// shifts the view by it). The target is read back for screenshots and copied to the window.
#include <cstdint>
#include <string>
#include <vector>

#include "window/scene_view.hpp"

namespace salvo::window {

class GlRenderer {
  public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Needs a current 3.3 core context. False with *error set when the driver refuses.
    bool init(std::string* error);
    // Binds the off-screen target at that size (remade when the size changes) and draws into it.
    void drawScene(const SceneView& view, int width, int height);
    // Pixels of the off-screen target, RGBA, top row first.
    std::vector<uint8_t> readPixels() const;
    // Waits until everything asked of the driver is drawn.
    void finish() const;
    // Copies the off-screen target to the window's framebuffer.
    void present(int windowWidth, int windowHeight) const;

  private:
    struct Mesh {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    void resize(int width, int height);
    void resizeDistortion(int width, int height);
    void drawShapes(const SceneView& view);
    // The view texture to the final target, through the distortion when the frame has one.
    void composite(const SceneView& view);
    Mesh upload(const std::vector<float>& vertices);
    void drawMesh(const Mesh& m, const float* model, const float* viewProj, const float* color,
                  bool glow) const;

    unsigned program_ = 0;
    int uMvp_ = -1, uModel_ = -1, uColor_ = -1, uGlow_ = -1, uSun_ = -1, uSunColor_ = -1, uEye_ = -1,
        uFog_ = -1, uFogDensity_ = -1;
    unsigned distortionProgram_ = 0, compositeProgram_ = 0, emptyVao_ = 0;
    int dMvp_ = -1, dModel_ = -1, dViewRotation_ = -1, dTime_ = -1, cMagnitude_ = -1, cOn_ = -1;
    Mesh cube_, sphere_, cylinder_;
    unsigned fbo_ = 0, colorRb_ = 0, depthRb_ = 0;
    unsigned sceneFbo_ = 0, sceneTex_ = 0, distortionFbo_ = 0, distortionTex_ = 0;
    int width_ = 0, height_ = 0, distortionWidth_ = 0, distortionHeight_ = 0;
};

}  // namespace salvo::window
