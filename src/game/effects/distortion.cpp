/*
 * Draws every registered distortion source into a temporary texture, then blends that texture over
 * the camera image in one fullscreen pass. init must run before render, which relies on the
 * property id and shader looked up there. The texture is bound under the same id it is requested
 * with.
 */
#include "game/effects/distortion.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/effects/distortion_manager.hpp"

namespace salvo {

std::unique_ptr<PostProcessEffectRenderer> Distortion::createRenderer() const {
    return std::make_unique<DistortionRenderer>();
}

void DistortionRenderer::init() {
    _globalDistortionTexID = ShaderProperty::id(kTextureName);
    _distortionShader = Shader::find(kShaderName);
}

int DistortionRenderer::targetSide(int pixels, int downScale) {
    // The clamp keeps the shift defined and the outer max keeps the side usable: 1080 with factor
    // 2 gives 270, while 1080 with factor 40 shifts by 30 to 0 and becomes 1.
    int shift = std::clamp(downScale, 0, kMaxDownScale);
    return std::max(std::max(pixels, 0) >> shift, 1);
}

void DistortionRenderer::render(PostProcessRenderContext& context) {
    PropertySheet& sheet = context.propertySheets.get(_distortionShader);
    sheet.properties.setFloat("_Magnitude", settings().Magnitude);

    int downScale = settings().DownScaleFactor;
    // warned_ limits this to one log line per renderer, since render runs again and again.
    if ((downScale < 0 || downScale > kMaxDownScale) && !warned_) {
        warned_ = true;
        logWarning("Distortion: DownScaleFactor " + std::to_string(downScale) + " is outside 0.." +
                   std::to_string(kMaxDownScale) + "; the target is sized as if it were " +
                   std::to_string(std::clamp(downScale, 0, kMaxDownScale)));
    }
    CommandBuffer& cmd = context.command;
    cmd.getTemporaryRT(_globalDistortionTexID, targetSide(context.camera.pixelWidth, downScale),
                       targetSide(context.camera.pixelHeight, downScale), 0, FilterMode::Bilinear,
                       RenderTextureFormat::RGFloat);
    cmd.setRenderTarget(RenderTargetId::property(_globalDistortionTexID));
    // Cleared before the sources draw, so nothing left in a reused target reaches the composite.
    cmd.clearRenderTarget(false, true, Color::clear());
    DistortionManager::Instance().PopulateCommandBuffer(cmd);
    cmd.blitFullscreenTriangle(context.source, context.destination, sheet, 0);
    // The target lives for this frame's composite only.
    cmd.releaseTemporaryRT(_globalDistortionTexID);
}

}  // namespace salvo
