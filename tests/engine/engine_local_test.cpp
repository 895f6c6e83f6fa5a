// Per-engine statics: each engine starts from the declared value, engines do not share slots,
// and a live link reads as absent once its component is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_local.hpp"

namespace salvo {
namespace {

struct Holder {
    static inline EngineLocal<float> scale{2.0f};
    static inline EngineLocal<void (*)()> hook;
};
int g_calls = 0;

struct GreeterLink : LiveLink<GreeterLink> {};
struct GreeterComponent : Component, GreeterLink {
    void onEnable() override { registerLink(*this, *this); }
};

TEST(EngineLocal, EachEngineStartsFromTheDeclaredValueAndKeepsItsOwn) {
    EXPECT_FLOAT_EQ(Holder::scale, 2.0f) << "outside an engine: the declared value";
    Holder::scale = 9.0f;  // goes nowhere
    EXPECT_FLOAT_EQ(Holder::scale, 2.0f);
    {
        Engine a;
        Holder::scale = 3.0f;
        Holder::hook = +[] { ++g_calls; };
        {
            Engine b;
            EXPECT_FLOAT_EQ(Holder::scale, 2.0f);
            EXPECT_FALSE(Holder::hook);
            Holder::scale = 4.0f;
        }
        EXPECT_FLOAT_EQ(Holder::scale, 3.0f);
        g_calls = 0;
        Holder::hook();
        EXPECT_EQ(g_calls, 1);
    }
    Engine c;
    EXPECT_FLOAT_EQ(Holder::scale, 2.0f) << "nothing outlives its engine";
    EXPECT_FALSE(Holder::hook);
}

TEST(EngineLocal, ALiveLinkReadsAsAbsentOnceItsComponentIsDestroyed) {
    Engine e;
    EXPECT_EQ(GreeterLink::current(), nullptr);
    SceneObject& o = e.createObject("greeter");
    auto* g = o.addComponent<GreeterComponent>();
    EXPECT_EQ(GreeterLink::current(), static_cast<GreeterLink*>(g));
    e.destroy(o);
    e.step();
    EXPECT_EQ(GreeterLink::current(), nullptr);
}

}  // namespace
}  // namespace salvo
