// Looking components up by type: the object's own, the scene's, asked many times over, through
// base classes and a second base a component carries beside Component.
#include <vector>

#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

struct Shootable {
    virtual ~Shootable() = default;
    int hits = 0;
};

struct Base : Component {
    int base = 1;
};
// Component is not its first base, so a Shootable* is not the object's address.
struct Target : Shootable, Base {
    int target = 2;
};
struct Plain : Component {};
struct Other : Component {};

using ComponentLookup = testing::EngineTest;

TEST_F(ComponentLookup, RepeatedLookupsGiveTheSameAnswersAsTheFirst) {
    Target* target = nullptr;
    Plain* plain = nullptr;
    loadScene([&](Engine& e) {
        auto& a = e.createObject("a");
        plain = a.addComponent<Plain>();
        target = a.addComponent<Target>();
        e.createObject("b").addComponent<Plain>();
    });
    SceneObject& a = *engine().findObject("a");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a.getComponent<Target>(), target);
        EXPECT_EQ(a.getComponent<Base>(), static_cast<Base*>(target));
        Shootable* s = a.getComponent<Shootable>();
        ASSERT_EQ(s, static_cast<Shootable*>(target));
        s->hits = round;  // a pointer that works, not only one that compares equal
        EXPECT_EQ(target->hits, round);
        EXPECT_EQ(a.getComponent<Plain>(), plain);
        EXPECT_EQ(a.getComponent<Other>(), nullptr);
        EXPECT_EQ(a.getComponents<Component>().size(), 2u);
        EXPECT_EQ(engine().findAll<Plain>().size(), 2u);
        EXPECT_EQ(engine().findAll<Shootable>(), (std::vector<Shootable*>{target}));
        EXPECT_EQ(engine().findFirst<Other>(), nullptr);
    }
    engine().destroy(*target);
    EXPECT_EQ(a.getComponent<Shootable>(), nullptr) << "being destroyed: not found";
    EXPECT_EQ(a.getComponent<Plain>(), plain);
}

}  // namespace
}  // namespace salvo
