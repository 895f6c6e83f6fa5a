/*
 * Once a frame the rendering pass lists the usable cameras by depth, counts a rendered frame for
 * each one still active at its turn, and calls the post-processing layer found on it. The layer
 * gathers the scene's global volumes by priority, finds or creates a renderer for each enabled
 * effect, and hands it a context around a shared command buffer and sheet factory. Nothing is
 * drawn here: renderers only append records, which stay readable until that layer's next active
 * render clears them.
 */
#include "engine/render/post_processing.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/rendering.hpp"
#include "engine/stable_sort.hpp"

namespace salvo {

// Room for a frame's records up front: a frame that draws a few more than any before it then
// still allocates nothing.
CommandBuffer::CommandBuffer() {
    constexpr size_t kRoom = 16;
    commands_.reserve(kRoom);
    for (auto& list : spare_) list.reserve(kRoom);
}

void CommandBuffer::clear() {
    // Spares are filed by kind so that a record comes back with storage its kind really used, such
    // as a blit's sheet.
    for (RenderCommand& c : commands_) spare_[static_cast<size_t>(c.kind)].push_back(std::move(c));
    commands_.clear();
}

// The returned reference holds only until the next record, because appending can move commands_.
RenderCommand& CommandBuffer::record(RenderCommand::Kind kind) {
    std::vector<RenderCommand>& spare = spare_[static_cast<size_t>(kind)];
    if (spare.empty()) return commands_.emplace_back(RenderCommand{kind});
    // The kind needs no reset below: this spare was filed under the same kind.
    RenderCommand& c = commands_.emplace_back(std::move(spare.back()));
    spare.pop_back();
    // Every field back to its default; the strings and the sheet keep their storage, and only
    // the kind that sets them reuses them.
    c.target = {};
    c.source = {};
    c.width = c.height = c.depthBits = 0;
    c.format = RenderTextureFormat::Default;
    c.filter = FilterMode::Point;
    c.clearDepth = c.clearColor = false;
    c.clearValue = Color::clear();
    c.rendererObject.clear();
    c.materialName.clear();
    c.shaderName.clear();
    c.pass = 0;
    return c;
}

void CommandBuffer::getTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format) {
    RenderCommand& c = record(RenderCommand::Kind::GetTemporaryRT);
    c.target = RenderTargetId::property(nameId);
    // Sizes are at least one pixel: halving a width of 1 gives 0 in integers, which is stored as
    // 1.
    c.width = std::max(width, 1);
    c.height = std::max(height, 1);
    c.depthBits = depthBits;
    c.filter = filter;
    c.format = format;
}

void CommandBuffer::releaseTemporaryRT(int nameId) {
    record(RenderCommand::Kind::ReleaseTemporaryRT).target = RenderTargetId::property(nameId);
}

void CommandBuffer::setRenderTarget(RenderTargetId target) {
    record(RenderCommand::Kind::SetRenderTarget).target = target;
}

void CommandBuffer::clearRenderTarget(bool clearDepth, bool clearColor, Color value) {
    RenderCommand& c = record(RenderCommand::Kind::ClearRenderTarget);
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.clearValue = value;
}

void CommandBuffer::drawRenderer(Renderer* renderer, Material* material, int submesh, int pass) {
    if (!renderer || renderer->isDestroyPending()) return;
    RenderCommand& c = record(RenderCommand::Kind::DrawRenderer);
    c.rendererObject = renderer->object().name();
    if (material) c.materialName = material->name;
    c.pass = pass;
    // A draw record has no submesh field, so depthBits carries the submesh index for this kind.
    c.depthBits = submesh;
}

void CommandBuffer::blitFullscreenTriangle(RenderTargetId source, RenderTargetId destination,
                                           const PropertySheet& sheet, int pass) {
    RenderCommand& c = record(RenderCommand::Kind::BlitFullscreen);
    c.source = source;
    c.target = destination;
    if (sheet.shader) c.shaderName = sheet.shader->name;
    c.pass = pass;
    // Copied, so that changing the sheet for a later blit leaves this record as it was.
    c.sheetValues = sheet.properties;
}

PropertySheet& PropertySheetFactory::get(const ShaderRef& shader) {
    // Compared as views: looking a sheet up every frame copies no name.
    auto nameOf = [](const ShaderRef& s) { return s ? std::string_view(s->name) : std::string_view(); };
    // A null shader compares as an empty name, so lookups without a shader share one sheet.
    std::string_view name = nameOf(shader);
    for (auto& s : sheets_)
        if (nameOf(s->shader) == name) return *s;
    // Each sheet has its own allocation, so references handed out earlier survive growth of
    // sheets_.
    sheets_.push_back(
        std::make_unique<PropertySheet>(PropertySheet{shader, Material(std::string(name), shader)}));
    return *sheets_.back();
}

void PostProcessVolume::wake() {
    engine().subsystem<Registry<PostProcessVolume>>().add(*this);
}

// Entries are keyed by the address of the settings. The returned pointer is good until another
// entry is added.
PostProcessLayer::Entry* PostProcessLayer::entryFor(const PostProcessEffectSettings& s) {
    for (Entry& e : entries_)
        if (e.settings == &s) return &e;
    auto r = s.createRenderer();
    if (!r) {
        // Creation is tried again each time the effect comes up, but the warning appears once per
        // settings object.
        if (std::find(warned_.begin(), warned_.end(), &s) == warned_.end()) {
            warned_.push_back(&s);
            logWarning("Post-processing effect '" + s.effectName() + "' has no renderer");
        }
        return nullptr;
    }
    // Set before init(), so that init() can already read the settings.
    r->settings_ = &s;
    r->init();
    entries_.push_back({&s, std::move(r)});
    return &entries_.back();
}

void PostProcessLayer::render(Camera& camera) {
    if (!isActiveAndEnabled()) return;
    buffer_.clear();
    buffer_.name = "PostProcessing";
    ++frames_;
    volumes_.clear();
    engine().subsystem<Registry<PostProcessVolume>>().forEach([this](PostProcessVolume& v) {
        // Weight only decides whether a volume takes part; it is not passed on in the context.
        if (v.enabled() && v.object().activeInHierarchy() && v.isGlobal && v.weight > 0.0f && v.profile)
            volumes_.push_back(&v);
    });
    // Lower priorities run first: volumes of priority 5 and 1 record the commands of 1, then those
    // of 5.
    stableSort(volumes_.begin(), volumes_.end(), [](auto* a, auto* b) { return a->priority < b->priority; });
    DepthTextureMode flags = DepthTextureMode::None;
    for (PostProcessVolume* v : volumes_) {
        // Settings belong to the profile; keep it while its renderers may point at them.
        if (std::find(keepAlive_.begin(), keepAlive_.end(), v->profile) == keepAlive_.end())
            keepAlive_.push_back(v->profile);
        for (auto& s : v->profile->settings()) {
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
    // Requests add to the mode the camera already has: Depth (1) with MotionVectors (4) gives 5.
    camera.depthTextureMode = camera.depthTextureMode | flags;
}

void PostProcessLayer::onDestroy() {
    // Runs while keepAlive_ still holds the profiles, so release() can read its settings.
    for (Entry& e : entries_) e.renderer->release();
    entries_.clear();
}

void Rendering::add(Camera& c) {
    cameras_.emplace_back(&c);
}

Camera* Rendering::mainCamera() const {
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
    // Dropping dead references first lets the next loop dereference each one unchecked.
    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    drawing_.clear();
    for (auto& r : cameras_)
        if (r->isActiveAndEnabled() && !r->isDestroyPending()) drawing_.push_back(r.get());
    stableSort(drawing_.begin(), drawing_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Effects run arbitrary code between cameras, so the sorted pointers become weak references,
    // and each camera is looked up and tested again at its turn.
    drawingRefs_.assign(drawing_.begin(), drawing_.end());
    for (Ref<Camera>& r : drawingRefs_) {
        Camera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        ++c->framesRendered_;
        if (auto* layer = c->getComponent<PostProcessLayer>()) layer->render(*c);
    }
}

}  // namespace salvo
