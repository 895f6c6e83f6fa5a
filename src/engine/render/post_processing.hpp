#pragma once
// The post-processing stack. A profile holds effect settings with typed parameters; a volume puts
// a profile in the scene; the layer on a camera makes one renderer per effect, initialises it once
// and calls it each frame the camera renders. Renderers issue commands into a command buffer that
// records them, so checks can read exactly what an effect renders.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace salvo {

class Renderer;

template <class T>
struct PostProcessParameter {
    T value{};
    bool overrideState = false;
    PostProcessParameter() = default;
    PostProcessParameter(T v) : value(v) {}
    operator T() const { return value; }
    PostProcessParameter& operator=(T v) {
        value = v;
        overrideState = true;
        return *this;
    }
};
using FloatParameter = PostProcessParameter<float>;
using IntParameter = PostProcessParameter<int>;
using BoolParameter = PostProcessParameter<bool>;
using ColorParameter = PostProcessParameter<Color>;

class PostProcessEffectRenderer;

class PostProcessEffectSettings {
  public:
    virtual ~PostProcessEffectSettings() = default;
    BoolParameter enabled{true};
    // The renderer for these settings; none means the effect draws nothing (logged once).
    virtual std::unique_ptr<PostProcessEffectRenderer> createRenderer() const { return nullptr; }
    virtual std::string effectName() const { return "effect"; }
    virtual bool isEnabledAndSupported() const { return enabled.value; }
};

class PostProcessProfile {
  public:
    template <class T>
    T& addSettings() {
        auto p = std::make_unique<T>();
        T& r = *p;
        settings_.push_back(std::move(p));
        return r;
    }
    template <class T>
    T* getSettings() const {
        for (auto& s : settings_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<PostProcessEffectSettings>>& settings() const { return settings_; }

  private:
    std::vector<std::unique_ptr<PostProcessEffectSettings>> settings_;
};
using PostProcessProfileRef = std::shared_ptr<PostProcessProfile>;

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, RGFloat, RFloat, Depth };
enum class FilterMode { Point, Bilinear, Trilinear };

// A render target named by shader property id; id 0 with a role names the camera's own targets.
struct RenderTargetId {
    enum class Role { Property, Source, Destination, Camera };
    Role role = Role::Property;
    int id = 0;
    static RenderTargetId property(int id) { return {Role::Property, id}; }
    bool operator==(const RenderTargetId&) const = default;
};

// Shader plus the values set for one draw (a per-effect material).
struct PropertySheet {
    ShaderRef shader;
    Material properties;
};

struct RenderCommand {
    enum class Kind {
        GetTemporaryRT,
        ReleaseTemporaryRT,
        SetRenderTarget,
        ClearRenderTarget,
        DrawRenderer,
        BlitFullscreen
    };
    Kind kind;
    RenderTargetId target;  // temporary/set/clear target, or blit destination
    RenderTargetId source;  // blit source
    int width = 0, height = 0, depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    FilterMode filter = FilterMode::Point;
    bool clearDepth = false, clearColor = false;
    Color clearValue = Color::clear();
    std::string rendererObject;  // the drawn renderer's object name
    std::string materialName;
    std::string shaderName;  // blit shader
    int pass = 0;
    Material sheetValues;  // blit: the sheet's properties at the time of the call
};

class CommandBuffer {
  public:
    CommandBuffer();
    std::string name;
    void getTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                        RenderTextureFormat format);
    void releaseTemporaryRT(int nameId);
    void setRenderTarget(RenderTargetId target);
    void clearRenderTarget(bool clearDepth, bool clearColor, Color value);
    // A destroyed or absent renderer is skipped.
    void drawRenderer(Renderer* renderer, Material* material, int submesh = 0, int pass = 0);
    void blitFullscreenTriangle(RenderTargetId source, RenderTargetId destination, const PropertySheet& sheet,
                                int pass);
    const std::vector<RenderCommand>& commands() const { return commands_; }
    // Keeps the records' storage for the next frame's commands of the same kind.
    void clear();

  private:
    // A record of `kind` with every field at its default, reusing a cleared record's storage.
    RenderCommand& record(RenderCommand::Kind kind);
    std::vector<RenderCommand> commands_;
    std::vector<RenderCommand>
        spare_[static_cast<size_t>(RenderCommand::Kind::BlitFullscreen) + 1];  // by kind
};

class PropertySheetFactory {
  public:
    // One sheet per shader name, kept across frames.
    PropertySheet& get(const ShaderRef& shader);

  private:
    std::vector<std::unique_ptr<PropertySheet>> sheets_;
};

struct PostProcessRenderContext {
    Camera& camera;
    CommandBuffer& command;
    PropertySheetFactory& propertySheets;
    RenderTargetId source{RenderTargetId::Role::Source, 0};
    RenderTargetId destination{RenderTargetId::Role::Destination, 0};
    int width = 0, height = 0;
};

class PostProcessEffectRenderer {
  public:
    virtual ~PostProcessEffectRenderer() = default;
    // Camera texture requests of the effect.
    virtual DepthTextureMode getCameraFlags() const { return DepthTextureMode::None; }
    virtual void init() {}
    virtual void render(PostProcessRenderContext& context) = 0;
    virtual void release() {}
    const PostProcessEffectSettings* baseSettings() const { return settings_; }

  private:
    friend class PostProcessLayer;
    const PostProcessEffectSettings* settings_ = nullptr;
};

// Base for a renderer of one settings type: settings() is the effect's current settings.
template <class TSettings>
class PostProcessEffectRendererOf : public PostProcessEffectRenderer {
  public:
    const TSettings& settings() const { return *static_cast<const TSettings*>(baseSettings()); }
};

// Puts a profile into the scene. Only global volumes are blended (the game uses no local ones).
class PostProcessVolume : public Component {
  public:
    PostProcessProfileRef profile;
    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    // Joins the engine's registry of volumes, which the layers read each frame.
    void wake() override;
};

// On a camera object: runs every effect of the scene's enabled volumes when the camera renders.
class PostProcessLayer : public Component {
  public:
    // Called by the rendering pass for the camera on this object.
    void render(Camera& camera);
    // What the last rendered frame recorded.
    const CommandBuffer& lastFrame() const { return buffer_; }
    int framesRendered() const { return frames_; }
    size_t rendererCount() const { return entries_.size(); }

    void onDestroy() override;

  private:
    struct Entry {
        const PostProcessEffectSettings* settings;
        std::unique_ptr<PostProcessEffectRenderer> renderer;
    };
    Entry* entryFor(const PostProcessEffectSettings& s);
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<PostProcessProfile>> keepAlive_;
    std::vector<const PostProcessEffectSettings*> warned_;
    std::vector<PostProcessVolume*> volumes_;  // this frame's, reused
    CommandBuffer buffer_;
    PropertySheetFactory sheets_;
    int frames_ = 0;
};

}  // namespace salvo
