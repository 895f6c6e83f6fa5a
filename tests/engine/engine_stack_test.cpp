// Several engines alive at once: each owns its handle tables, the newest live one is current,
// and they may end in any order.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"

namespace salvo {
namespace {

struct Marker : Component {};

TEST(EngineStack, EnginesEndingOutOfOrderLeaveTheLiveOneCurrent) {
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    EXPECT_EQ(&Engine::current(), b.get());
    a.reset();  // the older one ends first
    ASSERT_TRUE(Engine::hasCurrent());
    EXPECT_EQ(&Engine::current(), b.get());
    EXPECT_FLOAT_EQ(Engine::current().frameTime(), b->frameTime());
    b->step();
    b.reset();
    EXPECT_FALSE(Engine::hasCurrent());
}

TEST(EngineStack, AReferenceResolvesOnlyThroughTheEngineThatMadeItsTarget) {
    auto a = std::make_unique<Engine>();
    Ref<Marker> inA = a->createObject("a").addComponent<Marker>();
    ObjectRef objA = &a->createObject("a2");
    auto b = std::make_unique<Engine>();
    // The same slot in the newer engine's tables holds another target.
    Ref<Marker> inB = b->createObject("b").addComponent<Marker>();
    ObjectRef objB = &b->createObject("b2");
    EXPECT_EQ(inA.handle().index, inB.handle().index);
    EXPECT_NE(inA.get(), inB.get());
    EXPECT_EQ(b->lookup(inA.handle()), nullptr);
    EXPECT_EQ(b->lookupObject(objA.handle()), nullptr);
    EXPECT_EQ(&inA->object().engine(), a.get());  // still live: it reads through its own engine
    a.reset();
    EXPECT_FALSE(inA);
    EXPECT_FALSE(objA);
    EXPECT_TRUE(inB);
    EXPECT_TRUE(objB);
    b.reset();
    EXPECT_FALSE(inB);
}

}  // namespace
}  // namespace salvo
