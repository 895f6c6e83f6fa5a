/*
 * Records post-processing work as lists of commands and runs it for the cameras each frame.
 * Rendering::afterLateFrameStep picks the active cameras, orders them by depth and calls render on
 * the PostProcessLayer of those that have one. The layer then walks its volumes by priority and
 * lets the renderer of each enabled effect add commands to a shared buffer. Renderers and property
 * sheets are created on first use and kept for later frames.
 */
#include "engine/render/post_processing.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/rendering.hpp"
#include "engine/stable_sort.hpp"

namespace salvo {

void CommandBuffer::getTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format) {
    RenderCommand c{RenderCommand::Kind::GetTemporaryRT};
    c.target = RenderTargetId::property(nameId);
    // Sizes are raised to at least 1, so a size halved down to 0 still gives a 1 by 1 target.
    c.width = std::max(width, 1);
    c.height = std::max(height, 1);
    c.depthBits = depthBits;
    c.filter = filter;
    c.format = format;
    commands_.push_back(std::move(c));
}

void CommandBuffer::releaseTemporaryRT(int nameId) {
    RenderCommand c{RenderCommand::Kind::ReleaseTemporaryRT};
    c.target = RenderTargetId::property(nameId);
    commands_.push_back(std::move(c));
}

void CommandBuffer::setRenderTarget(RenderTargetId target) {
    RenderCommand c{RenderCommand::Kind::SetRenderTarget};
    c.target = target;
    commands_.push_back(std::move(c));
}

void CommandBuffer::clearRenderTarget(bool clearDepth, bool clearColor, Color value) {
    RenderCommand c{RenderCommand::Kind::ClearRenderTarget};
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.clearValue = value;
    commands_.push_back(std::move(c));
}

void CommandBuffer::drawRenderer(Renderer* renderer, Material* material, int submesh, int pass) {
    // A null renderer, or one about to be destroyed, records no command at all.
    if (!renderer || renderer->isDestroyPending()) return;
    RenderCommand c{RenderCommand::Kind::DrawRenderer};
    // Objects are recorded by name, so the command holds no pointer to a renderer or material that
    // may be gone when it is read.
    c.rendererObject = renderer->object().name();
    c.materialName = material ? material->name : "";
    c.pass = pass;
    // In a DrawRenderer command depthBits carries the submesh index.
    c.depthBits = submesh;
    commands_.push_back(std::move(c));
}

void CommandBuffer::blitFullscreenTriangle(RenderTargetId source, RenderTargetId destination,
                                           const PropertySheet& sheet, int pass) {
    RenderCommand c{RenderCommand::Kind::BlitFullscreen};
    c.source = source;
    c.target = destination;
    c.shaderName = sheet.shader ? sheet.shader->name : "";
    c.pass = pass;
    c.sheetValues = sheet.properties;
    commands_.push_back(std::move(c));
}

// Sheets are matched by shader name because Shader::find returns a new object on each call. A null
// shader counts as the empty name.
PropertySheet& PropertySheetFactory::get(const ShaderRef& shader) {
    // Compared as views: looking a sheet up every frame copies no name.
    auto nameOf = [](const ShaderRef& s) { return s ? std::string_view(s->name) : std::string_view(); };
    std::string_view name = nameOf(shader);
    for (auto& s : sheets_)
        if (nameOf(s->shader) == name) return *s;
    // Each sheet has its own allocation, so references returned earlier stay valid as more are
    // added.
    sheets_.push_back(
        std::make_unique<PropertySheet>(PropertySheet{shader, Material(std::string(name), shader)}));
    return *sheets_.back();
}

PostProcessLayer::Entry* PostProcessLayer::entryFor(const PostProcessEffectSettings& s) {
    // Renderers are keyed by the address of their settings, so two settings objects of the same
    // effect type get separate renderers and separate state.
    for (Entry& e : entries_)
        if (e.settings == &s) return &e;
    auto r = s.createRenderer();
    if (!r) {
        // createRenderer is tried again at each call, but the warning appears once per settings
        // object.
        if (std::find(warned_.begin(), warned_.end(), &s) == warned_.end()) {
            warned_.push_back(&s);
            logWarning("Post-processing effect '" + s.effectName() + "' has no renderer");
        }
        return nullptr;
    }
    // Settings are attached before init so that init can already read them.
    r->settings_ = &s;
    r->init();
    entries_.push_back({&s, std::move(r)});
    return &entries_.back();
}

void PostProcessLayer::render(Camera& camera) {
    if (!isActiveAndEnabled()) return;
    // The buffer is refilled on each call, so it holds the commands of the latest render only.
    buffer_.clear();
    buffer_.name = "PostProcessing";
    ++frames_;
    volumes_.clear();
    for (PostProcessVolume* v : engine().findAll<PostProcessVolume>())
        if (v->enabled() && v->isGlobal && v->weight > 0.0f && v->profile) volumes_.push_back(v);
    // Lowest priority first, so effects of higher priority are recorded later; equal priorities
    // keep the order findAll gave.
    stableSort(volumes_.begin(), volumes_.end(), [](auto* a, auto* b) { return a->priority < b->priority; });
    DepthTextureMode flags = DepthTextureMode::None;
    for (PostProcessVolume* v : volumes_) {
        // Settings belong to the profile; keep it while its renderers may point at them.
        if (std::find(keepAlive_.begin(), keepAlive_.end(), v->profile) == keepAlive_.end())
            keepAlive_.push_back(v->profile);
        for (auto& s : v->profile->settings()) {
            // Checked before entryFor, so an effect doesn't get a renderer until it is first
            // enabled.
            if (!s->isEnabledAndSupported()) continue;
            Entry* e = entryFor(*s);
            if (!e) continue;
            flags = flags | e->renderer->getCameraFlags();
            PostProcessRenderContext ctx{camera, buffer_, sheets_};
            ctx.width = camera.pixelWidth;
            ctx.height = camera.pixelHeight;
            e->renderer->render(ctx);
        }
    }
    // The effects' needs are added to the camera's own modes, so bits set elsewhere survive.
    camera.depthTextureMode = camera.depthTextureMode | flags;
}

void PostProcessLayer::onDestroy() {
    // Renderers release what they hold while their entries, and the settings they point at, still
    // exist.
    for (Entry& e : entries_) e.renderer->release();
    entries_.clear();
}

void Rendering::add(Camera& c) {
    // Held as a weak reference: a destroyed camera reads as absent and is dropped at the next
    // frame step.
    cameras_.emplace_back(&c);
}

Camera* Rendering::mainCamera() const {
    // Cameras stand in the order they woke, so the first match wins when several carry the tag.
    for (const Ref<Camera>& r : cameras_) {
        Camera* c = r.get();
        if (c && c->enabled() && !c->isDestroyPending() && c->object().activeInHierarchy() &&
            c->object().compareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

void Rendering::afterLateFrameStep() {
    ++frames_;
    // Must come before the loop below, which uses each reference without a null check.
    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    drawing_.clear();
    for (auto& r : cameras_)
        if (r->isActiveAndEnabled() && !r->isDestroyPending()) drawing_.push_back(r.get());
    // Equal depths keep wake order.
    stableSort(drawing_.begin(), drawing_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Weak references replace the raw pointers because rendering one camera may run code that
    // destroys or disables another; the check in the loop then skips it.
    drawingRefs_.assign(drawing_.begin(), drawing_.end());
    for (Ref<Camera>& r : drawingRefs_) {
        Camera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Counted for each drawn camera, with or without a post-processing layer.
        ++c->framesRendered_;
        if (auto* layer = c->getComponent<PostProcessLayer>()) layer->render(*c);
    }
}

}  // namespace salvo
