// Registries: the components that joined, in joining order, without those being destroyed, and
// walks that stay sound when they create or destroy members.
#include <string>
#include <vector>

#include "engine/registry.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Joins the registry from wake, so a component added to an inactive object is not listed until
// that object is activated.
struct Listed : Component {
    std::string id;
    explicit Listed(std::string i = "") : id(std::move(i)) {}
    void wake() override { engine().subsystem<Registry<Listed>>().add(*this); }
};

using Registries = testing::EngineTest;

// Collects the ids in the order forEach visits them, so one comparison checks both membership and
// order.
std::vector<std::string> walk(Engine& e) {
    std::vector<std::string> out;
    e.subsystem<Registry<Listed>>().forEach([&](Listed& l) { out.push_back(l.id); });
    return out;
}

TEST_F(Registries, ListInJoiningOrderAndDropTheDestroyed) {
    loadScene([](Engine& e) {
        for (const char* n : {"a", "b", "c"}) e.createObject(n).addComponent<Listed>(n);
        auto& late = e.createObject("late");
        late.setActive(false);
        late.addComponent<Listed>("late");
    });
    EXPECT_EQ(walk(engine()), (std::vector<std::string>{"a", "b", "c"})) << "not woken, not listed";
    // Activation wakes the component, which joins now and so comes after those already listed.
    for (auto& o : engine().objects())
        if (o->name() == "late") o->setActive(true);
    engine().destroy(*engine().findObject("b"));
    // No frame has run since destroy, so b still exists but is already skipped. The same list
    // after the step shows that its real removal disturbs neither the order nor the others.
    EXPECT_EQ(walk(engine()), (std::vector<std::string>{"a", "c", "late"})) << "being destroyed: skipped";
    engine().step();
    EXPECT_EQ(walk(engine()), (std::vector<std::string>{"a", "c", "late"}));
    Listed* c = engine().subsystem<Registry<Listed>>().find([](Listed& l) { return l.id == "c"; });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, "c");
}

TEST_F(Registries, AWalkSkipsWhatItDestroysAndLeavesWhatItCreatesForTheNext) {
    loadScene([](Engine& e) {
        for (const char* n : {"a", "b"}) e.createObject(n).addComponent<Listed>(n);
    });
    std::vector<std::string> seen;
    // A walk covers the members present when it began, less those destroyed before it reaches
    // them. The outer walk therefore sees only a, while the inner one, begun after the creation,
    // also sees new.
    engine().subsystem<Registry<Listed>>().forEach([&](Listed& l) {
        seen.push_back(l.id);
        if (l.id == "a") {
            engine().destroy(*engine().findObject("b"));
            engine().createObject("new").addComponent<Listed>("new");
            // A walk inside the walk sees the same.
            EXPECT_EQ(walk(engine()), (std::vector<std::string>{"a", "new"}));
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    engine().step();
    EXPECT_EQ(walk(engine()), (std::vector<std::string>{"a", "new"}));
}

}  // namespace
}  // namespace salvo
