// The distortion post-effect on the engine's stack: its target, its sources and the composite.
#include "game/effects/distortion.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderers.hpp"
#include "game/effects/distortion_effect.hpp"
#include "game/effects/distortion_manager.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using Kind = RenderCommand::Kind;

// Runs the distortion effect in a one-camera scene and checks the render commands the camera's
// layer recorded for the last frame. A test changes the settings or adds sources, calls frame() to
// step the engine, then reads the commands directly or through first() and drawn(). Those two
// don't step, so without a frame() before them they show the state before the change.
class DistortionTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        loadScene([this](Engine& e) {
            SceneObject& c = e.createObject("Main Camera");
            c.setTag("MainCamera");
            cam_ = c.addComponent<Camera>();
            layer_ = c.addComponent<PostProcessLayer>();
            auto profile = std::make_shared<PostProcessProfile>();
            // The pointer reaches into the profile, which the volume keeps alive once this local
            // shared pointer is gone.
            settings_ = &profile->addSettings<Distortion>();
            e.createObject("Volume").addComponent<PostProcessVolume>()->profile = profile;
        });
    }
    // Steps one frame and gives the layer's own command list, so read it before the next step.
    const std::vector<RenderCommand>& frame() {
        engine().step();
        return layer_->lastFrame().commands();
    }
    const RenderCommand* first(Kind k) {
        for (const RenderCommand& c : layer_->lastFrame().commands())
            if (c.kind == k) return &c;
        return nullptr;
    }
    // Gives one "object:material" entry for each renderer drawn, in draw order, such as
    // "Fire:FireHeat".
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const RenderCommand& c : layer_->lastFrame().commands())
            if (c.kind == Kind::DrawRenderer) out.push_back(c.rendererObject + ":" + c.materialName);
        return out;
    }
    // The renderer is added before the effect, because an effect that finds no renderer on its
    // object logs a warning when it is added. Naming the material after the object lets drawn()
    // tell the sources apart.
    SceneObject& source(const std::string& name) {
        SceneObject& o = engine().createObject(name);
        auto* r = o.addComponent<MeshRenderer>();
        r->sharedMaterial = Material::make(name + "Heat");
        o.addComponent<DistortionEffect>();
        return o;
    }

    Camera* cam_ = nullptr;
    PostProcessLayer* layer_ = nullptr;
    Distortion* settings_ = nullptr;
};

TEST_F(DistortionTest, WithNoSourceTheTargetIsClearedAndTheCompositeStillRuns) {
    settings_->DownScaleFactor = 2;
    settings_->Magnitude = 0.75f;
    const auto& cmds = frame();
    // Get, set target, clear, blit and release; with a source there would be draws between the
    // clear and the blit.
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].kind, Kind::GetTemporaryRT);
    EXPECT_EQ(ShaderProperty::name(cmds[0].target.id), "_GlobalDistortionTex");
    EXPECT_EQ(cmds[0].width, 480) << "1920 >> 2";
    EXPECT_EQ(cmds[0].height, 270) << "1080 >> 2";
    EXPECT_EQ(cmds[0].depthBits, 0);
    EXPECT_EQ(cmds[0].filter, FilterMode::Bilinear);
    EXPECT_EQ(cmds[0].format, RenderTextureFormat::RGFloat);
    EXPECT_EQ(cmds[1].kind, Kind::SetRenderTarget);
    // What is bound must be the very texture acquired in the first command, not the camera's own
    // target.
    EXPECT_EQ(cmds[1].target, RenderTargetId::property(cmds[0].target.id));
    EXPECT_EQ(cmds[2].kind, Kind::ClearRenderTarget);
    EXPECT_TRUE(cmds[2].clearColor);
    EXPECT_FALSE(cmds[2].clearDepth);
    EXPECT_EQ(cmds[2].clearValue, Color::clear());
    EXPECT_EQ(cmds[3].kind, Kind::BlitFullscreen);
    EXPECT_EQ(cmds[3].shaderName, "Hidden/Custom/Distortion");
    EXPECT_EQ(cmds[3].pass, 0);
    EXPECT_EQ(cmds[3].source.role, RenderTargetId::Role::Source);
    EXPECT_EQ(cmds[3].target.role, RenderTargetId::Role::Destination);
    EXPECT_FLOAT_EQ(cmds[3].sheetValues.getFloat("_Magnitude"), 0.75f);
    EXPECT_EQ(cmds[4].kind, Kind::ReleaseTemporaryRT);
    EXPECT_TRUE(hasFlag(cam_->depthTextureMode, DepthTextureMode::Depth)) << "it asks for the depth texture";
}

TEST_F(DistortionTest, TheTargetSizeIsDefinedForEveryFactor) {
    // A size is the camera's size shifted right by the factor, but at least 1. Factor 11 is the
    // first to bring both 1920 and 1080 to 0, so both become 1. Factors 40 and 1000 go past the
    // width of an int, where a plain shift is undefined in C++, and a negative factor counts as 0.
    struct Case {
        int factor, width, height;
    } cases[] = {{0, 1920, 1080}, {1, 960, 540}, {2, 480, 270}, {-3, 1920, 1080},
                 {11, 1, 1},      {40, 1, 1},    {1000, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        settings_->DownScaleFactor = c.factor;
        frame();
        const RenderCommand* rt = first(Kind::GetTemporaryRT);
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->width, c.width);
        EXPECT_EQ(rt->height, c.height);
        EXPECT_NE(first(Kind::BlitFullscreen), nullptr);
    }
    EXPECT_TRUE(log_->contains("DownScaleFactor -3 is outside"));
    // The frames drawn with 11, 40 and 1000 come after the -3 and add no line of their own.
    EXPECT_EQ(log_->count("DownScaleFactor"), 1) << "said once";
    // A camera with no pixels still gets a one-pixel target.
    cam_->pixelWidth = 0;
    // Factor 0 leaves the width unshifted, so the 1 can only come from the lower limit on the
    // size.
    settings_->DownScaleFactor = 0;
    frame();
    EXPECT_EQ(first(Kind::GetTemporaryRT)->width, 1);
}

TEST_F(DistortionTest, EnabledSourcesDrawInRegistrationOrderAndHideFromTheNormalPass) {
    SceneObject& fire = source("Fire");
    SceneObject& smoke = source("Smoke");
    // No frame has run yet: adding the effect is enough to hide the renderer.
    EXPECT_FALSE(fire.getComponent<MeshRenderer>()->enabled()) << "drawn only into the target";
    EXPECT_EQ(fire.getComponent<DistortionEffect>()->Material()->name, "FireHeat");
    frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Fire:FireHeat", "Smoke:SmokeHeat"}));

    fire.getComponent<DistortionEffect>()->setEnabled(false);
    frame();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Smoke:SmokeHeat"});
    EXPECT_FALSE(fire.getComponent<MeshRenderer>()->enabled()) << "the renderer stays hidden";
    // Enabling again puts the source at the end of the list, so Fire now draws after Smoke
    // although it was created first.
    fire.getComponent<DistortionEffect>()->setEnabled(true);
    frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Smoke:SmokeHeat", "Fire:FireHeat"}));

    // Deactivating the object takes its effect off the list just as disabling the effect does,
    // which leaves only Fire counted.
    smoke.setActive(false);
    frame();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Fire:FireHeat"});
    EXPECT_EQ(DistortionManager::Instance().count(), 1u);
}

TEST_F(DistortionTest, ASourceWhoseRendererIsGoneDrawsNothing) {
    SceneObject& fire = source("Fire");
    source("Smoke");
    // Only the renderer goes; the effect stays enabled and listed, so the draw pass has to skip an
    // entry with nothing to draw.
    engine().destroy(*fire.getComponent<MeshRenderer>());
    frame();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Smoke:SmokeHeat"});
    // A source without any renderer is listed, says so, and draws nothing.
    engine().createObject("Bare").addComponent<DistortionEffect>();
    EXPECT_TRUE(log_->contains("DistortionEffect on 'Bare' has no renderer"));
    frame();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Smoke:SmokeHeat"});
    // A destroyed source leaves the list.
    engine().destroy(*engine().findObject("Smoke"));
    frame();
    EXPECT_TRUE(drawn().empty());
    // The count covers enabled sources, not drawable ones, so it stays at 2 while nothing is
    // drawn.
    EXPECT_EQ(DistortionManager::Instance().count(), 2u) << "Fire and Bare are still enabled";
}

}  // namespace
}  // namespace salvo
