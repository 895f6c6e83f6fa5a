// The engine's pointer: buttons, position and axes; drags on a collider seen through the main camera.
#include "engine/system/pointer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

using PointerInput = testing::EngineTest;

TEST_F(PointerInput, ButtonsAndAxesChangeAtTheNextFrame) {
    Pointer& p = engine().subsystem<Pointer>();
    p.moveTo({100, 100});
    engine().step();
    p.press();
    EXPECT_FALSE(p.getButton());  // not before the next frame
    engine().step();
    EXPECT_TRUE(p.getButtonDown());
    EXPECT_TRUE(p.getButton());
    p.moveBy({30, -20});
    engine().step();
    EXPECT_FALSE(p.getButtonDown());
    EXPECT_TRUE(p.getButton());
    EXPECT_EQ(p.position(), Vec2(130, 80));
    EXPECT_FLOAT_EQ(p.axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(p.axis("Mouse Y"), -2.0f);
    p.release();
    engine().step();
    EXPECT_TRUE(p.getButtonUp());
    EXPECT_FALSE(p.getButton());
    EXPECT_FLOAT_EQ(p.axis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(p.axis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(p.axis("Horizontal"), 0.0f);
    EXPECT_EQ(log_->count("axis 'Horizontal'"), 1);
    EXPECT_FALSE(p.getButton(7));  // no such button: never held
}

struct GunModel : Component, PointerDragHandler {
    std::vector<std::string> seen;
    void onPointerDown() override { seen.push_back("down"); }
    void onPointerDrag() override { seen.push_back("drag"); }
    void onPointerUp() override { seen.push_back("up"); }
};

TEST_F(PointerInput, ADragOnTheColliderUnderThePointerSeenThroughTheMainCamera) {
    GunModel* gun = nullptr;
    Camera* cam = nullptr;
    loadScene([&](Engine& e) {
        auto& c = e.createObject("Main Camera");
        c.setTag("MainCamera");
        c.transform().setPosition({0, 0, -10});
        cam = c.addComponent<Camera>();
        auto& g = e.createObject("gun");
        g.addComponent<BoxCollider>()->setSize({2, 2, 2});
        gun = g.addComponent<GunModel>();
    });
    Pointer& p = engine().subsystem<Pointer>();
    p.moveTo({960, 540});  // the screen centre looks at the gun
    p.press();
    engine().step();
    EXPECT_EQ(p.dragTarget(), &gun->object());
    engine().runFrames(2);
    p.release();
    engine().step();
    EXPECT_EQ(gun->seen, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
    EXPECT_EQ(p.dragTarget(), nullptr);

    gun->seen.clear();
    p.moveTo({10, 10});  // a corner: nothing under the pointer
    p.press();
    engine().runFrames(2);
    EXPECT_TRUE(gun->seen.empty());
    p.release();
    engine().step();

    // Only the main camera looks: with none, nothing is picked.
    cam->object().setTag("Untagged");
    p.moveTo({960, 540});
    p.press();
    engine().step();
    EXPECT_TRUE(gun->seen.empty());
}

}  // namespace
}  // namespace salvo
