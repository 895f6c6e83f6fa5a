#pragma once
// A distortion source: an object whose renderer is drawn only into the distortion target, not in
// the normal pass.
#include "engine/component.hpp"
#include "engine/render/renderers.hpp"

namespace salvo {

class DistortionEffect : public Component {
  public:
    salvo::Renderer* Renderer() const { return renderer_.get(); }
    void setRenderer(salvo::Renderer* r) { renderer_ = r; }
    const MaterialRef& Material() const { return material_; }
    void setMaterial(MaterialRef m) { material_ = std::move(m); }

    // Takes the object's renderer and its shared material, hides the renderer and registers. An
    // object without a renderer registers too (so the list matches the enabled sources) and draws
    // nothing, with a log line.
    void onEnable() override;
    // Deregisters; the renderer stays hidden.
    void onDisable() override;

  private:
    Ref<salvo::Renderer> renderer_;
    MaterialRef material_;
};

}  // namespace salvo
