// The store's gun model: a drag through the engine's pointer spins it and zooms the camera; a
// release anywhere ends it; the purchase zoom sequence, also while the player drags.
#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/system/pointer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/gun_rotator.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Each test gets a camera and a gun model straight ahead of it, driven through the engine's real
// pointer. The scene hands the rotator only the two bars; its camera and body are not assigned,
// and the first test checks that it has found them.
class GunRotatorTest : public testing::EngineTest {
  protected:
    Camera* camera = nullptr;
    GunRotator* rotator = nullptr;
    RigidBody* body = nullptr;
    SceneObject* buttons = nullptr;
    SceneObject* topBar = nullptr;

    static constexpr Vec2 kOnModel{960, 540};  // the screen centre: the model sits there
    static constexpr Vec2 kOffModel{40, 40};

    void SetUp() override {
        engine().subsystem<PhysicsWorld>();
        loadScene([this](Engine& e) {
            SceneObject& cam = e.createObject("MenuCamera");
            cam.setTag("MainCamera");
            camera = cam.addComponent<Camera>();
            SceneObject& gun = e.createObject("GunModel");
            gun.transform().setPosition({0, 0, 3});
            gun.addComponent<BoxCollider>()->setSize({1.2f, 0.4f, 0.4f});
            body = gun.addComponent<RigidBody>();
            body->setUseGravity(false);
            body->setMass(2000);  // scene data that keeps the full-strength torque at a few turns a second
            body->setAngularDrag(5);
            rotator = gun.addComponent<GunRotator>();
            buttons = &e.createObject("Buttons");
            topBar = &e.createObject("TopBar");
            rotator->buttons = buttons;
            rotator->topBar = topBar;
        });
        // The pointer starts off the model, and one frame runs so that the components have started
        // before a test touches them.
        pointer().moveTo(kOffModel);
        engine().step();
    }
    Pointer& pointer() { return engine().subsystem<Pointer>(); }
    // The pointer comes to rest on the model first, so the press frame reads no jump.
    void hoverModel() {
        pointer().moveTo(kOnModel);
        engine().step();
    }
    bool barsShown() const { return buttons->activeSelf() && topBar->activeSelf(); }
    // Drags for `frames` frames, moving the pointer by `perFrame` each frame.
    void drag(Vec2 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The pointer moves before the frame runs, so each frame sees exactly one movement of
            // this size.
            pointer().moveBy(perFrame);
            engine().step();
        }
    }
};

TEST_F(GunRotatorTest, ADragOnTheModelSpinsItAndZoomsInAndAReleaseAnywhereEndsIt) {
    ASSERT_EQ(rotator->RBd.get(), body);
    ASSERT_EQ(rotator->zoomCamera.get(), camera);
    hoverModel();
    pointer().press();
    // Six frames of 30 pixels take the pointer 180 pixels to the right.
    drag({30, 0}, 6);
    EXPECT_TRUE(rotator->Dragging);
    EXPECT_TRUE(rotator->zoomBool);
    EXPECT_FALSE(barsShown());
    EXPECT_LT(body->angularVelocity().y, -0.1f) << "dragging right turns it about -y";
    // A purely horizontal drag may leave at most a twentieth of the spin on the other axis.
    EXPECT_LT(std::abs(body->angularVelocity().x), 0.05f * std::abs(body->angularVelocity().y));
    drag({0, 30}, 6);
    EXPECT_GT(body->angularVelocity().x, 0.1f) << "dragging up turns it about +x";
    // Time for the zoom to finish; the field of view goes from 60 to 45 degrees.
    engine().runSeconds(0.3);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);

    // Off the model the drag goes on; letting go there ends it.
    pointer().moveTo(kOffModel);
    engine().step();
    EXPECT_TRUE(rotator->Dragging);
    pointer().release();
    engine().step();
    EXPECT_FALSE(rotator->Dragging);
    EXPECT_FALSE(rotator->zoomBool);
    EXPECT_TRUE(barsShown());
    EXPECT_EQ(log_->count("Dragging End"), 1);
    engine().runSeconds(0.3);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    // With angular drag 5 and no torque the spin decays roughly as e^(-5t), so 2 s leave far less
    // than the tenth allowed. A torque still acting would keep it up.
    Vec3 spin = body->angularVelocity();
    engine().runSeconds(2);
    EXPECT_LT(body->angularVelocity().magnitude(), spin.magnitude() * 0.1f)
        << "no more torque; the drag slows it";
}

TEST_F(GunRotatorTest, APressOffTheModelNeitherSpinsNorZooms) {
    pointer().press();
    // Ten frames take the pointer from {40, 40} to {340, 340}, still away from the model at the
    // centre.
    drag({30, 30}, 10);
    pointer().release();
    engine().runSeconds(0.5);
    EXPECT_FALSE(rotator->Dragging);
    EXPECT_FALSE(rotator->zoomBool);
    // Compared exactly, because nothing may have touched the spin or the field of view at all.
    EXPECT_EQ(body->angularVelocity().magnitude(), 0.0f);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FALSE(log_->contains("Dragging End"));
}

// The purchase has two halves the caller runs in order: the first hides the bars and zooms in to
// 45, the second shows them again, punches in to 35 and returns to 60.
TEST_F(GunRotatorTest, PurchaseZoomsInThenPunchesInAndOutAtTheEnd) {
    rotator->GunPurchaseFunction();
    EXPECT_FALSE(barsShown());
    EXPECT_TRUE(rotator->zoomBool);
    engine().runSeconds(0.3);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);

    rotator->GunPurchaseFunctionEnd();
    EXPECT_TRUE(barsShown());
    EXPECT_FALSE(rotator->zoomBool);
    EXPECT_EQ(log_->count("Dragging End"), 1);
    // Starts wider than the camera gets here, so the first frame already replaces it.
    float narrowest = 180;
    double narrowestAt = 0, start = engine().time().time();
    // 30 frames are half a second, long enough for both the punch and the way back.
    for (int i = 0; i < 30; ++i) {
        engine().step();
        if (camera->fieldOfView() < narrowest) {
            narrowest = camera->fieldOfView();
            narrowestAt = engine().time().time() - start;
        }
    }
    EXPECT_NEAR(narrowest, 35.0f, 1e-3f);
    // The punch should be deepest 0.1 s after the call; the slack is about two frames, since the
    // view is sampled once per frame.
    EXPECT_NEAR(narrowestAt, 0.1, 0.035);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(GunRotatorTest, APurchaseWhileDraggingLeavesTheZoomToTheDrag) {
    hoverModel();
    pointer().press();
    drag({20, 0}, 4);
    ASSERT_TRUE(rotator->zoomBool);
    // Counted with the drag's own zoom already started, so an unchanged count means the purchase
    // added no tween.
    size_t tweens = engine().subsystem<Tweens>().activeCount();
    rotator->GunPurchaseFunction();
    EXPECT_EQ(engine().subsystem<Tweens>().activeCount(), tweens) << "no second zoom";
    EXPECT_FALSE(barsShown());
    // The store waits 3 s and then ends the purchase zoom only when no drag is going on.
    float narrowest = 180;
    // 180 frames stand for the 3 s wait. The pointer stays pressed but still, which must not end
    // the drag.
    for (int i = 0; i < 180; ++i) {
        engine().step();
        narrowest = std::min(narrowest, camera->fieldOfView());
    }
    EXPECT_TRUE(rotator->Dragging);
    EXPECT_TRUE(rotator->zoomBool);
    // 45 is the drag's zoom; a purchase punch on top of it would have reached 35.
    EXPECT_NEAR(narrowest, 45.0f, 1e-3f);
    EXPECT_FALSE(log_->contains("Dragging End"));
    pointer().release();
    engine().runSeconds(0.3);
    EXPECT_FALSE(rotator->zoomBool);
    EXPECT_TRUE(barsShown());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(GunRotatorTest, TheEndOfAPurchaseFinishesItsZoomAfterTheModelIsGone) {
    rotator->GunPurchaseFunction();
    engine().runSeconds(0.3);
    rotator->GunPurchaseFunctionEnd();
    // One frame gets the closing zoom under way before the model is destroyed. It must then run on
    // without the model, or the camera would stay zoomed in.
    engine().step();
    engine().destroy(rotator->object());
    engine().runSeconds(0.4);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(GunRotatorTest, AModelWithoutARigidBodyIsReportedAndStillZooms) {
    SceneObject& bare = engine().createObject("BareModel");
    // At z = 2 this model stands in front of the fixture's model at z = 3, so the same pointer
    // position reaches it first.
    bare.transform().setPosition({0, 0, 2});
    bare.addComponent<BoxCollider>()->setSize({1, 1, 0.2f});
    GunRotator* r = bare.addComponent<GunRotator>();
    engine().step();
    EXPECT_TRUE(log_->contains("GunRotator on 'BareModel' has no rigid body"));
    hoverModel();
    pointer().press();
    drag({30, 0}, 4);
    // Dragging and zooming work without a body; only the spin needs one.
    EXPECT_TRUE(r->Dragging);
    EXPECT_TRUE(r->zoomBool);
    EXPECT_FALSE(rotator->Dragging) << "the drag belongs to the model under the pointer";
    pointer().release();
    engine().step();
    EXPECT_FALSE(r->Dragging);
}

}  // namespace
}  // namespace salvo
