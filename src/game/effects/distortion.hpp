#pragma once
// The screen distortion effect: settings of one entry of a post-processing profile, and its
// renderer. Sources (DistortionEffect) draw into an off-screen two-channel float target that the
// composite pass reads.
#include <memory>
#include <string>

#include "engine/render/post_processing.hpp"

namespace salvo {

class Distortion : public PostProcessEffectSettings {
  public:
    FloatParameter Magnitude{1.0f};
    IntParameter DownScaleFactor{0};
    BoolParameter DebugView{false};  // not used by the renderer

    std::unique_ptr<PostProcessEffectRenderer> createRenderer() const override;
    std::string effectName() const override { return "Distortion"; }
};

class DistortionRenderer : public PostProcessEffectRendererOf<Distortion> {
  public:
    static constexpr const char* kTextureName = "_GlobalDistortionTex";
    static constexpr const char* kShaderName = "Hidden/Custom/Distortion";
    // The widest shift that still leaves a camera side of at least one pixel defined.
    static constexpr int kMaxDownScale = 30;

    int _globalDistortionTexID = 0;
    std::shared_ptr<const Shader> _distortionShader;

    DepthTextureMode getCameraFlags() const override { return DepthTextureMode::Depth; }
    void init() override;
    void render(PostProcessRenderContext& context) override;

    // One side of the target: `pixels` shifted right by `downScale`. A factor below 0 counts as
    // 0 (full size); a side never falls below one pixel, however large the factor.
    static int targetSide(int pixels, int downScale);

  private:
    bool warned_ = false;
};

}  // namespace salvo
