// The screen distortion the game records is drawn as a shader pass: the view behind a source
// shimmers; without an active distortion the same picture is drawn unshifted.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderers.hpp"
#include "game/effects/distortion.hpp"
#include "game/effects/distortion_effect.hpp"
#include "testing/engine_fixture.hpp"
#include "testing/temp_dir.hpp"
#include "window/png_file.hpp"
#include "window/scene_view.hpp"
#include "window/window_host.hpp"

namespace salvo::window {
namespace {

constexpr int kWidth = 320, kHeight = 180;

class DistortionPassTest : public salvo::testing::EngineTest {
  protected:
    salvo::testing::TempDir dir_;
    Distortion* settings_ = nullptr;

    // Stripes ahead of the camera, a heat source between them and it, the camera's distortion.
    void build() {
        loadScene([this](Engine& e) {
            SceneObject& eye = e.createObject("Eye");
            eye.setTag("MainCamera");
            eye.addComponent<Camera>();
            eye.addComponent<PostProcessLayer>();
            for (int i = -8; i <= 8; ++i) {
                SceneObject& bar = e.createObject("Bar" + std::to_string(i));
                bar.transform().setPosition({static_cast<float>(i) * 0.5f, 0, 10});
                bar.addComponent<BoxCollider>()->setSize({0.25f, 8, 0.1f});
                auto m = Material::make("Bar");
                m->color = i % 2 ? Color(0.9f, 0.9f, 0.1f) : Color(0.1f, 0.1f, 0.8f);
                bar.addComponent<MeshRenderer>()->sharedMaterial = m;
            }
            SceneObject& heat = e.createObject("Heat");
            heat.transform().setPosition({0, 0, 5});
            heat.transform().setLocalScale({1.5f, 1.5f, 1.5f});
            heat.addComponent<MeshRenderer>()->sharedMaterial =
                Material::make("Heat", Shader::find("Custom/DistortionSource"));
            heat.addComponent<DistortionEffect>();
            auto profile = std::make_shared<PostProcessProfile>();
            settings_ = &profile->addSettings<Distortion>();
            settings_->DownScaleFactor = 1;
            e.createObject("Volume").addComponent<PostProcessVolume>()->profile = profile;
        });
    }

    Picture shoot(const std::string& name) {
        engine().step();
        WindowOptions w;
        w.width = kWidth;
        w.height = kHeight;
        w.hidden = true;
        w.personPlays = false;
        w.frames = 1;
        w.screenshot = (dir_ / name).string();
        WindowHost host(w);
        Picture p;
        if (!host.open()) {
            ADD_FAILURE() << host.error();
            return p;
        }
        EXPECT_FALSE(host.afterFrame(engine()));  // one frame, then done
        EXPECT_EQ(host.error(), "");
        std::string err;
        EXPECT_TRUE(readPng(w.screenshot, p, &err)) << err;
        return p;
    }
};

// Mean difference of the channels over a region of pixels (left, top, right, bottom).
float difference(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                size_t i =
                    (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c);
                sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])) / 255.0;
                ++n;
            }
    return n ? static_cast<float>(sum / n) : 0.0f;
}

TEST_F(DistortionPassTest, TheViewBehindASourceShiftsOnlyWhileTheDistortionIsActive) {
    build();
    Picture on = shoot("on.png");
    SceneView seen = viewScene(engine());
    ASSERT_TRUE(seen.distortion.on);
    ASSERT_EQ(seen.distortion.sources.size(), 1u);
    EXPECT_FLOAT_EQ(seen.distortion.targetScale, 0.5f);  // the pass's target is half the camera's

    settings_->enabled = false;
    Picture off = shoot("off.png");
    EXPECT_FALSE(viewScene(engine()).distortion.on);
    ASSERT_EQ(on.width, kWidth);
    ASSERT_EQ(off.width, kWidth);
    // Around the source, in the middle of the view, the stripes bend; the corners stay put.
    EXPECT_GT(difference(on, off, 110, 40, 210, 140), 0.02f) << "the distortion pass shifted nothing";
    EXPECT_LT(difference(on, off, 0, 0, 40, 40), 0.001f);
    EXPECT_LT(difference(on, off, 280, 140, 320, 180), 0.001f);

    // A stronger distortion bends more.
    settings_->enabled = true;
    settings_->Magnitude = 3.0f;
    Picture strong = shoot("strong.png");
    EXPECT_GT(difference(strong, off, 110, 40, 210, 140), difference(on, off, 110, 40, 210, 140));
}

}  // namespace
}  // namespace salvo::window
