// Cameras, materials, renderers, particles and the post-processing record.
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderers.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// A screen effect like the game's distortion: sources drawn into a half-float target, then a
// full-screen composite.
struct Warp : PostProcessEffectSettings {
    FloatParameter magnitude{1.0f};
    // A shift count, not a divisor: 2 gives a quarter of the width and height.
    IntParameter downScale{0};
    std::unique_ptr<PostProcessEffectRenderer> createRenderer() const override;
    std::string effectName() const override { return "Warp"; }
};

// Counts init calls over all the renderers of a test, and is reset in SetUp because globals
// outlive each test's engine.
int g_inits = 0;
// Held as Refs, which test false once their renderer is destroyed, so render can skip dead entries
// without anyone removing them.
std::vector<Ref<Renderer>> g_sources;

struct WarpRenderer : PostProcessEffectRendererOf<Warp> {
    int texId = 0;
    ShaderRef shader;
    DepthTextureMode getCameraFlags() const override { return DepthTextureMode::Depth; }
    void init() override {
        ++g_inits;
        texId = ShaderProperty::id("_WarpTex");
        shader = Shader::find("Hidden/Custom/Warp");
    }
    // Records commands rather than drawing: three to set up the target, one for each live source,
    // then the composite. The tests index into the list by this layout, so a change of order
    // breaks them.
    void render(PostProcessRenderContext& ctx) override {
        PropertySheet& sheet = ctx.propertySheets.get(shader);
        sheet.properties.setFloat("_Magnitude", settings().magnitude);
        int ds = settings().downScale;
        // Halves the camera's size ds times by shifting: at 1920 by 1080 with ds 2 the target is
        // 480 by 270.
        ctx.command.getTemporaryRT(texId, ctx.camera.pixelWidth >> ds, ctx.camera.pixelHeight >> ds, 0,
                                   FilterMode::Bilinear, RenderTextureFormat::RGFloat);
        ctx.command.setRenderTarget(RenderTargetId::property(texId));
        // Only colour is cleared, as the target was requested with 0 depth bits.
        ctx.command.clearRenderTarget(false, true, Color::clear());
        for (auto& r : g_sources)
            if (r) ctx.command.drawRenderer(r.get(), r->sharedMaterial.get());
        ctx.command.blitFullscreenTriangle(ctx.source, ctx.destination, sheet, 0);
    }
};

// Defined after WarpRenderer because make_unique needs the complete type, while WarpRenderer in
// turn needs Warp to be declared first.
std::unique_ptr<PostProcessEffectRenderer> Warp::createRenderer() const {
    return std::make_unique<WarpRenderer>();
}

using Kind = RenderCommand::Kind;

class Render : public testing::EngineTest {
  protected:
    Camera* cam_ = nullptr;
    PostProcessLayer* layer_ = nullptr;
    // Points at the settings inside the profile that the volume holds. Tests change them after
    // loading, and the renderer reads them afresh each frame.
    Warp* warp_ = nullptr;
    void SetUp() override {
        g_inits = 0;
        g_sources.clear();
        loadScene([this](Engine& e) {
            auto& c = e.createObject("Main Camera");
            c.setTag("MainCamera");
            cam_ = c.addComponent<Camera>();
            layer_ = c.addComponent<PostProcessLayer>();
            auto profile = std::make_shared<PostProcessProfile>();
            warp_ = &profile->addSettings<Warp>();
            e.createObject("volume").addComponent<PostProcessVolume>()->profile = profile;
        });
    }
};

TEST_F(Render, TheStackInitialisesOnceAndRecordsWhatTheEffectRenders) {
    warp_->downScale = 2;
    warp_->magnitude = 0.5f;
    engine().runFrames(3);
    // Three frames rendered with one init: the renderer is kept between frames rather than made
    // anew.
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(layer_->framesRendered(), 3);
    EXPECT_TRUE(hasFlag(cam_->depthTextureMode, DepthTextureMode::Depth));
    const auto& cmds = layer_->lastFrame().commands();
    ASSERT_EQ(cmds.size(), 4u);  // no sources: the target is still cleared and the blit still runs
    EXPECT_EQ(cmds[0].kind, Kind::GetTemporaryRT);
    EXPECT_EQ(ShaderProperty::name(cmds[0].target.id), "_WarpTex");
    EXPECT_EQ(cmds[0].width, 480);
    EXPECT_EQ(cmds[0].height, 270);
    EXPECT_EQ(cmds[0].depthBits, 0);
    EXPECT_EQ(cmds[0].filter, FilterMode::Bilinear);
    EXPECT_EQ(cmds[0].format, RenderTextureFormat::RGFloat);
    EXPECT_EQ(cmds[1].kind, Kind::SetRenderTarget);
    EXPECT_EQ(cmds[2].kind, Kind::ClearRenderTarget);
    EXPECT_TRUE(cmds[2].clearColor);
    EXPECT_FALSE(cmds[2].clearDepth);
    EXPECT_EQ(cmds[2].clearValue, Color::clear());
    EXPECT_EQ(cmds[3].kind, Kind::BlitFullscreen);
    EXPECT_EQ(cmds[3].shaderName, "Hidden/Custom/Warp");
    EXPECT_EQ(cmds[3].pass, 0);
    EXPECT_EQ(cmds[3].source.role, RenderTargetId::Role::Source);
    EXPECT_EQ(cmds[3].target.role, RenderTargetId::Role::Destination);
    EXPECT_FLOAT_EQ(cmds[3].sheetValues.getFloat("_Magnitude"), 0.5f);
}

TEST_F(Render, SourcesAreDrawnInOrderAndDestroyedOnesSkipped) {
    auto mat = Material::make("WarpMat");
    for (const char* n : {"a", "b"}) {
        auto* r = engine().createObject(n).addComponent<MeshRenderer>();
        r->sharedMaterial = mat;
        g_sources.emplace_back(r);
    }
    engine().step();
    const auto& cmds = layer_->lastFrame().commands();
    // Three set-up commands, two draws and the composite; the draws take places 3 and 4 in the
    // order of g_sources.
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_EQ(cmds[3].kind, Kind::DrawRenderer);
    EXPECT_EQ(cmds[3].rendererObject, "a");
    EXPECT_EQ(cmds[3].materialName, "WarpMat");
    EXPECT_EQ(cmds[4].rendererObject, "b");
    engine().destroy(*engine().findObject("a"));
    engine().runFrames(2);
    // The dead entry is still in g_sources, but its Ref tests false, so one draw drops out.
    EXPECT_EQ(layer_->lastFrame().commands().size(), 5u);
}

// Records reuse the last frame's storage: nothing of an earlier frame shows in a later one.
TEST_F(Render, EachFrameRecordsOnlyWhatItDrew) {
    auto* r = engine().createObject("a source with a long object name").addComponent<MeshRenderer>();
    r->sharedMaterial = Material::make("a material with a long name");
    g_sources.emplace_back(r);
    engine().step();
    ASSERT_EQ(layer_->lastFrame().commands().size(), 5u);
    EXPECT_EQ(layer_->lastFrame().commands()[3].materialName, "a material with a long name");
    // The same slot held a long material name a frame ago, so anything left in the reused storage
    // would show as a name that is not empty.
    r->sharedMaterial = nullptr;
    warp_->magnitude = 0.25f;
    engine().runFrames(2);
    const auto& cmds = layer_->lastFrame().commands();
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[3].rendererObject, "a source with a long object name");
    EXPECT_EQ(cmds[3].materialName, "");
    EXPECT_EQ(cmds[3].shaderName, "");
    EXPECT_EQ(cmds[4].shaderName, "Hidden/Custom/Warp");
    EXPECT_FLOAT_EQ(cmds[4].sheetValues.getFloat("_Magnitude"), 0.25f);
    EXPECT_TRUE(cmds[3].sheetValues.floats().empty());
    EXPECT_EQ(cmds[1].target, RenderTargetId::property(cmds[0].target.id));
    // The size belongs to the GetTemporaryRT command alone and must not carry over into the next
    // one.
    EXPECT_EQ(cmds[1].width, 0);
}

TEST_F(Render, DisabledEffectsAndCamerasRenderNothing) {
    warp_->enabled = false;
    engine().step();
    EXPECT_TRUE(layer_->lastFrame().commands().empty());
    // The effect was disabled before the first frame, so its renderer was never initialised.
    EXPECT_EQ(g_inits, 0);
    cam_->setEnabled(false);
    int before = cam_->framesRendered();
    engine().runFrames(2);
    EXPECT_EQ(cam_->framesRendered(), before);
    // The camera still has its tag; being disabled is enough to stop it counting as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Render, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), cam_);
    auto* other = engine().createObject("weapon cam").addComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam_);
    cam_->object().setActive(false);
    // The other camera is enabled but untagged, so it does not stand in when the tagged one goes
    // inactive.
    EXPECT_EQ(Camera::main(), nullptr);
    other->object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
}

TEST_F(Render, ScreenRaysAndProjectionAgree) {
    cam_->transform().setPosition({0, 1, -10});
    // The middle of a 1920 by 1080 screen, so the ray must run straight along the camera's forward
    // axis, +z here.
    ViewRay centre = cam_->screenPointToRay({960, 540});
    EXPECT_NEAR(centre.direction.z, 1, 1e-5);
    // A round trip: the point is projected to the screen, and the ray back through that pixel must
    // head for the same point. A dot product of 1 between unit vectors means they are parallel.
    Vec3 p = cam_->worldToScreenPoint({2, 2, 0});
    ViewRay r = cam_->screenPointToRay({p.x, p.y});
    Vec3 toPoint = (Vec3{2, 2, 0} - r.origin).normalized();
    EXPECT_NEAR(dot(toPoint, r.direction), 1, 1e-5);
    // An angle out of range is clamped rather than refused, so 500 becomes 179.
    cam_->setFieldOfView(500);
    EXPECT_FLOAT_EQ(cam_->fieldOfView(), 179.0f);
}

TEST_F(Render, MaterialInstanceIsMadeOnFirstAccessAndSharedOneStaysUntouched) {
    auto shared = Material::make("Outline");
    auto* a = engine().createObject("a").addComponent<MeshRenderer>();
    auto* b = engine().createObject("b").addComponent<SkinnedMeshRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;
    EXPECT_FALSE(a->hasMaterialInstance());
    // The first call to material() makes the renderer's own copy, and later calls return that same
    // one. Drawing then uses the copy, while a renderer without one draws the shared material.
    a->material()->setFloat("_FirstOutlineWidth", 0.02f);
    EXPECT_EQ(a->material(), a->material());
    EXPECT_FLOAT_EQ(a->drawnMaterial()->getFloat("_FirstOutlineWidth"), 0.02f);
    EXPECT_FALSE(shared->hasProperty("_FirstOutlineWidth"));
    EXPECT_EQ(b->drawnMaterial(), shared.get());
    EXPECT_EQ(a->material()->name, "Outline (Instance)");
    auto* none = engine().createObject("c").addComponent<MeshRenderer>();
    // With no shared material there is nothing to copy, so the result is null and callers must
    // check for it.
    EXPECT_EQ(none->material(), nullptr);
}

TEST_F(Render, ParticlesAndLights) {
    engine().setFrameTime(0.1f);
    auto& o = engine().createObject("fx");
    auto* ps = o.addComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    // Emission lasts 0.5 s and a particle 0.3 s, so the last ones die by about 0.8 s. Seven frames
    // of 0.1 s fall short of that, and nine are past it.
    engine().runFrames(7);
    EXPECT_TRUE(ps->isPlaying());  // emission over, the last particles still alive
    engine().runFrames(2);
    EXPECT_FALSE(ps->isPlaying());
    // emit works on a system that has finished, and its live particles alone make it count as
    // playing again.
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    ps->loop = true;
    ps->play();
    // Five seconds is ten times the duration, so only looping can keep the emission going.
    engine().runFrames(50);
    EXPECT_TRUE(ps->isEmitting());
    ps->stop();
    EXPECT_FALSE(ps->isEmitting());
    // No frame runs after this, so the system ends at once instead of waiting for its particles to
    // age out.
    o.setActive(false);
    EXPECT_FALSE(ps->isPlaying());

    auto* light = engine().createObject("lamp").addComponent<Light>();
    EXPECT_TRUE(light->isLit());
    light->intensity = 0;
    EXPECT_FALSE(light->isLit());
}

}  // namespace
}  // namespace salvo
