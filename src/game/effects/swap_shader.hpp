#pragma once
// Outlines an object while the player is what touched it last: any other contact removes the
// outline.
#include "engine/component.hpp"
#include "engine/render/renderers.hpp"

namespace salvo {

class SwapShader : public Component {
  public:
    static constexpr const char* kOutlineWidth = "_FirstOutlineWidth";
    static constexpr float kPlayerOutline = 0.02f;
    static constexpr const char* kPlayerTag = "PlayerNew";

    Ref<MeshRenderer> meshRenderer;

    // Logs the other collider's tag and sets the outline width on the renderer's own material. A
    // renderer that is gone, or has no material, is skipped.
    void onContactStart(const Contact& contact) override;
};

}  // namespace salvo
