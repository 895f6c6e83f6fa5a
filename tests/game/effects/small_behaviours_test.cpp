// Outline on contact, pulsing texts, timed self-deactivation, the pose reset and the vector helpers.
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderers.hpp"
#include "engine/transform.hpp"
#include "engine/ui/widgets.hpp"
#include "game/effects/alpha_flashing_text.hpp"
#include "game/effects/auto_deactive.hpp"
#include "game/effects/editor_attributes.hpp"
#include "game/effects/rotation_resetter.hpp"
#include "game/effects/swap_shader.hpp"
#include "game/effects/vector3_extentions.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Each test builds its own small scene inside loadScene, then moves the engine on by frames or
// seconds and reads the components' state. The contact test depends on physics and the text and
// timer tests on game time, so their expected values follow from how far the engine has been run.
// Nothing passes from one test to the next.
class SmallBehaviours : public testing::EngineTest {};

TEST_F(SmallBehaviours, SwapShaderOutlinesForThePlayerAndClearsForAnythingElse) {
    MeshRenderer* mesh = nullptr;
    std::shared_ptr<Material> shared;
    loadScene([&](Engine& e) {
        // Makes a tagged box with no rigid body, so it stays where it is put. It is 0.2 thick, so
        // its top lies 0.1 above y.
        auto floor = [&](const char* name, const char* tag, float y) {
            SceneObject& o = e.createObject(name);
            o.setTag(tag);
            o.transform().setPosition({0, y, 0});
            o.addComponent<BoxCollider>()->setSize({4, 0.2f, 4});
        };
        floor("PlayerBody", "PlayerNew", 0.0f);
        SceneObject& crate = e.createObject("Crate");
        // The crate's underside starts at 0.6 - 0.25 = 0.35 and the player box's top is at 0.1, so
        // it falls a quarter of a unit and lands well within the first second.
        crate.transform().setPosition({0, 0.6f, 0});
        crate.addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
        crate.addComponent<RigidBody>()->setMass(5.0f);
        mesh = crate.addComponent<MeshRenderer>();
        shared = Material::make("CrateOutline");
        mesh->sharedMaterial = shared;
        crate.addComponent<SwapShader>()->meshRenderer = mesh;
    });
    engine().runSeconds(1.0);
    // Contact must have given the renderer a material of its own before its width is read; writing
    // to the shared one would outline every object using it.
    ASSERT_TRUE(mesh->hasMaterialInstance());
    EXPECT_FLOAT_EQ(mesh->material()->getFloat("_FirstOutlineWidth"), 0.02f);
    EXPECT_FALSE(shared->hasProperty("_FirstOutlineWidth")) << "only this crate's own material changes";
    EXPECT_TRUE(log_->contains("PlayerNew"));

    // The player steps away and the crate falls onto a barrel.
    engine().destroy(*engine().findObject("PlayerBody"));
    SceneObject& barrel = engine().createObject("Barrel");
    barrel.setTag("Barrel");
    // The barrel's top is at -0.9, a full unit below the resting crate, so the crate has to fall
    // again and make a new contact with a different tag.
    barrel.transform().setPosition({0, -1.0f, 0});
    barrel.addComponent<BoxCollider>()->setSize({4, 0.2f, 4});
    engine().runSeconds(1.5);
    EXPECT_FLOAT_EQ(mesh->material()->getFloat("_FirstOutlineWidth"), 0.0f);
    EXPECT_TRUE(log_->contains("Barrel"));

    // With its renderer gone a contact only logs.
    engine().destroy(*mesh);
    engine().destroy(barrel);
    engine().runSeconds(2.0);
}

TEST_F(SmallBehaviours, AlphaFlashingTextSwingsEachEntryBetweenItsEnds) {
    AlphaFlashingText* flash = nullptr;
    std::vector<Text*> texts;
    loadScene([&](Engine& e) {
        SceneObject& holder = e.createObject("Prompts");
        flash = holder.addComponent<AlphaFlashingText>();
        // The entry comes by value, gets its text object here and goes into both lists, so
        // texts[i] matches textList[i] for the first five entries.
        auto add = [&](const char* name, TextAlpha entry) {
            SceneObject& o = e.createObject(name, &holder);
            Text* t = o.addComponent<Text>();
            t->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
            texts.push_back(t);
            entry.text = &o;
            flash->textList.push_back(entry);
        };
        // An entry's numbers are its lower end, upper end and timer. The default entry behaves as
        // 0.1, 0.9 and 1.
        add("Default", TextAlpha{});
        add("Fast", TextAlpha{{}, 0.1f, 0.9f, 0.5f});
        add("NoTimer", TextAlpha{{}, 0.1f, 0.9f, 0.0f});
        add("Swapped", TextAlpha{{}, 0.9f, 0.1f, 1.0f});
        add("Bright", TextAlpha{{}, 0.5f, 1.5f, 1.0f});
        flash->textList.push_back(TextAlpha{});  // no text object: skipped
    });
    // The entry without a text object still counts and keeps its place as a null, so the indexes
    // of the component's lists stay in step.
    EXPECT_EQ(flash->textCount, 6);
    ASSERT_EQ(flash->thisText.size(), 6u);
    EXPECT_EQ(flash->thisText[5].get(), nullptr);

    // Sample a whole swing: record when each entry is at its ends.
    auto alphaAt = [&](double t) {
        while (engine().time().time() < t - 1e-9) engine().step();
        std::vector<float> a;
        for (Text* x : texts) a.push_back(x->color.a);
        return a;
    };
    auto a0 = alphaAt(0.0 + 1.0 / 60.0);
    // With timer 1 the alpha moves by one per second, so one frame adds 1/60: from 0.1 to about
    // 0.117.
    EXPECT_NEAR(a0[0], 0.1f + 1.0f / 60.0f, 1e-3);
    auto a04 = alphaAt(0.4);
    // Halving the timer doubles the speed to two per second, so the span of 0.8 takes 0.4 s.
    EXPECT_NEAR(a04[1], 0.9f, 1e-3) << "timer 0.5: from 0.1 to 0.9 in 0.4 s";
    EXPECT_NEAR(a04[0], 0.5f, 1e-3) << "timer 1: halfway at 0.4 s";
    auto a08 = alphaAt(0.8);
    EXPECT_NEAR(a08[0], 0.9f, 1e-3) << "timer 1: from 0.1 to 0.9 in 0.8 s";
    EXPECT_NEAR(a08[1], 0.1f, 1e-3) << "timer 0.5: back down at 0.8 s";
    for (auto& a : {a0, a04, a08}) {
        EXPECT_FLOAT_EQ(a[2], 0.9f) << "timer 0 does not pulse: it holds the upper end";
        EXPECT_GE(a[3], 0.1f - 1e-6f);
        EXPECT_LE(a[3], 0.9f + 1e-6f);
        // This entry swings up to 1.5, so part of its swing lies above what a colour can hold.
        EXPECT_LE(a[4], 1.0f) << "alpha is clamped to 1";
    }
    // Given as 0.9 then 0.1, the entry still starts at the lower end and has climbed to 0.9 after
    // 0.8 s.
    EXPECT_NEAR(a08[3], 0.9f, 1e-3) << "ends in the wrong order swing the same way";
    EXPECT_FLOAT_EQ(texts[0]->color.r, 0.2f) << "the colour captured at creation is kept";
    EXPECT_FLOAT_EQ(texts[0]->color.b, 0.6f);
    // A negative time is mirrored at zero, so the result stays between 0 and the length.
    EXPECT_FLOAT_EQ(AlphaFlashingText::pingPong(-0.3, 1.0f), 0.3f);
}

TEST_F(SmallBehaviours, AutoDeactiveHidesItsObjectOnlyWhenItsFlagIsSet) {
    SceneObject *kept = nullptr, *hidden = nullptr;
    loadScene([&](Engine& e) {
        // Both objects get the same time and differ only in the flag, so the flag alone explains
        // why one stays.
        for (bool flag : {false, true}) {
            SceneObject& o = e.createObject(flag ? "Hidden" : "Kept");
            auto* a = o.addComponent<AutoDeactive>();
            a->AutoDeactiveTime = 1.5f;
            a->AutoDeactived = flag;
            (flag ? hidden : kept) = &o;
        }
    });
    // The two runs end at 1.4 s and 1.6 s, on either side of the 1.5 s limit.
    engine().runSeconds(1.4);
    EXPECT_TRUE(hidden->activeSelf());
    engine().runSeconds(0.2);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    kept->getComponent<AutoDeactive>()->DeactivateObject();
    EXPECT_TRUE(kept->activeSelf()) << "with the flag clear the call does nothing";
    // Shown again, it hides again after the same time, and game time holds it.
    hidden->setActive(true);
    // At time scale 0 the 200 frames add no game time, so the countdown started by showing the
    // object stands still. The 1.6 s afterwards is enough for a full count.
    engine().time().timeScale = 0.0f;
    engine().runFrames(200);
    EXPECT_TRUE(hidden->activeSelf());
    engine().time().timeScale = 1.0f;
    engine().runSeconds(1.6);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(SmallBehaviours, RotationResetterAndVectorHelpers) {
    SceneObject* o = nullptr;
    loadScene([&](Engine& e) {
        o = &e.createObject("Pickup");
        auto* r = o->addComponent<RotationResetter>();
        r->position = {1, 2, 3};
        // The object starts hidden so that the test itself decides when it is shown, after turning
        // it.
        o->setActive(false);
    });
    // This turn is made while hidden and must be gone once the object is shown, along with the
    // position it was created at.
    o->transform().setEulerAngles({0, 90, 0});
    o->setActive(true);
    EXPECT_EQ(o->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(o->transform().rotation(), Quat::identity());
    o->transform().setEulerAngles({10, 20, 30});
    o->transform().setPosition({5, 5, 5});
    o->setActive(false);
    EXPECT_EQ(o->transform().rotation(), Quat::identity());
    EXPECT_EQ(o->transform().position(), (Vec3{5, 5, 5})) << "hiding resets the rotation only";

    constexpr Vec3 v{1, 2, 3};
    // Checked while compiling, which also holds the helpers to being constexpr: a wrong result
    // stops the build.
    static_assert(Vector3Extentions::WithX(v, 9) == Vec3{9, 2, 3});
    static_assert(Vector3Extentions::WithY(v, 9) == Vec3{1, 9, 3});
    static_assert(Vector3Extentions::WithZ(v, 9) == Vec3{1, 2, 9});

    vBarDisplayAttribute bar("maxHealth", true);
    vHelpBoxAttribute help("Shown above the field", 2);
    vMinMaxAttribute range;
    EXPECT_EQ(bar.maxValueProperty, "maxHealth");
    EXPECT_TRUE(bar.showJuntInPlayMode);
    EXPECT_EQ(help.messageType, 2);
    // The line spacing was not passed, so this is its default, as are the limits 0 and 1 of the
    // range below.
    EXPECT_EQ(help.lineSpace, 0);
    EXPECT_EQ(range.minLimit, 0.0f);
    EXPECT_EQ(range.maxLimit, 1.0f);
}

}  // namespace
}  // namespace salvo
