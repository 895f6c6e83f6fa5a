// The one damage entry point: every accepting receiver on the object takes the hit, in component
// order; head flags are cleared and counted; the player is found on the main camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/combat/damage.hpp"
#include "kits/combat/player_link.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// A log shared by all Part instances, which shows the order of hits across receivers. It outlives
// a single test, so a test that reads it clears it first.
std::vector<std::string> g_taken;

struct Part : Component, WeaponHitReceiver {
    std::string name;
    bool accepts = true;
    bool head = false;
    bool destroysObject = false;
    bool acceptsWeaponHits() const override { return accepts; }
    void receiveWeaponHit(const WeaponHit& hit) override {
        // The cast drops any fraction, so a damage of 30 on "body" is logged as "body:30".
        g_taken.push_back(name + ":" + std::to_string(static_cast<int>(hit.damage)));
        if (destroysObject) engine().destroy(object());
    }
    bool headFlag() const override { return head; }
    void clearHeadFlag() override { head = false; }
};

struct Rig : Component, PlayerLink {
    ObjectRef player;
    SceneObject* playerObject() const override { return player.get(); }
    // The component sits on the camera object, so its own transform is the view.
    Transform& viewTransform() override { return transform(); }
};

using Damage = testing::EngineTest;

// Two receivers carry a head flag but only one of them accepts hits, so dealDamage returns 1. An
// object without receivers returns 0.
TEST_F(Damage, EveryAcceptingReceiverTakesTheHitAndHeadFlagsAreCounted) {
    g_taken.clear();
    SceneObject& o = engine().createObject("target");
    auto add = [&](std::string name, bool accepts, bool head) {
        auto* p = o.addComponent<Part>();
        p->name = std::move(name);
        p->accepts = accepts;
        p->head = head;
        return p;
    };
    add("body", true, false);
    Part* off = add("switched-off", false, true);
    Part* head = add("head", true, true);
    head->destroysObject = true;  // the object goes at the end of the frame, not mid-call
    add("after", true, false);
    EXPECT_EQ(dealDamage(o, WeaponHit{30}), 1);
    // The entry for "after" shows that a receiver asking for the object's destruction does not cut
    // the round short.
    EXPECT_EQ(g_taken, (std::vector<std::string>{"body:30", "head:30", "after:30"}));
    EXPECT_FALSE(head->head) << "cleared for the headshot rule";
    EXPECT_TRUE(off->head) << "a receiver that takes no hits keeps its flag";
    EXPECT_EQ(dealDamage(engine().createObject("bare"), WeaponHit{5}), 0);
}

// Each step adds or removes one condition: no camera, a camera without the tag, a tagged one, and
// a tagged but inactive one. Only the third gives a result.
TEST_F(Damage, ThePlayerIsFoundOnTheActiveMainCamera) {
    EXPECT_EQ(findPlayer(engine()), nullptr);
    SceneObject& player = engine().createObject("Player");
    SceneObject& cam = engine().createObject("Camera");
    auto* rig = cam.addComponent<Rig>();
    rig->player = &player;
    EXPECT_EQ(findPlayer(engine()), nullptr) << "not tagged";
    cam.setTag("MainCamera");
    ASSERT_EQ(findPlayer(engine()), rig);
    EXPECT_EQ(findPlayer(engine())->playerObject(), &player);
    cam.setActive(false);
    EXPECT_EQ(findPlayer(engine()), nullptr);
}

}  // namespace
}  // namespace salvo
