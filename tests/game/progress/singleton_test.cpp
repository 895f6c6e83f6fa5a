// Find-or-create singletons and the persistent data holder.
#include "game/progress/singleton.hpp"

#include "game/progress/data_manager.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

// Exercises find-or-create singletons with two small test components, and then the data holder.
// Instance returns the live component if there is one and otherwise builds an object for it, while
// a component that wakes when another is already registered has its object destroyed. The
// destruction tests step the engine after loading, before they look for the missing objects.
struct Service : Singleton<Service> {
    static constexpr const char* kTypeName = "Service";
    int wakes = 0;
    void wake() override {
        // Counts the wake before handing on to the base, so a component woken twice would show up
        // as 2.
        ++wakes;
        Singleton<Service>::wake();
    }
};

struct Logged : GenericSingletonClass<Logged> {
    static constexpr const char* kTypeName = "Logged";
};

using SingletonTest = testing::EngineTest;

// The scene is empty, so the first call has to build the object; later calls must return that same
// pointer, even after another scene has loaded.
TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheTypeAndKeepsIt) {
    loadScene([](Engine&) {});
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object().name(), "Service");
    EXPECT_EQ(Service::Instance(), s);
    engine().scenes().add(1, "Other", [](Engine&) {});
    engine().loadScene(1);
    EXPECT_EQ(Service::Instance(), s) << "kept across scene loads";
    EXPECT_EQ(engine().findAll<Service>().size(), 1u);
}

TEST_F(SingletonTest, SecondCopyInALaterSceneDestroysItsWholeObject) {
    loadScene([](Engine& e) { e.createObject("first").addComponent<Service>(); });
    Service* first = Service::Instance();
    engine().scenes().add(1, "Later", [](Engine& e) {
        auto& o = e.createObject("second");
        o.addComponent<Service>();
        // The child proves that the duplicate's whole object goes and not just the extra
        // component.
        e.createObject("childOfSecond", &o);
    });
    engine().loadScene(1);
    engine().step();
    EXPECT_EQ(engine().findObject("second"), nullptr);
    EXPECT_EQ(engine().findObject("childOfSecond"), nullptr);
    EXPECT_EQ(Service::Instance(), first);
}

// Asks for the service from inside its own wake, which puts the lookup before the service has
// woken.
struct Asker : Component {
    Service* seen = nullptr;
    void wake() override { seen = Service::Instance(); }
};

// Finding the service registers it early. When its own wake then runs, it must recognise itself as
// the registered one; treated as a duplicate, it would destroy its own object.
TEST_F(SingletonTest, ComponentFoundByInstanceBeforeItsWakeStaysAlive) {
    // The asker wakes first and finds the service, which has not woken yet.
    loadScene([](Engine& e) {
        e.createObject("asker").addComponent<Asker>();
        e.createObject("service").addComponent<Service>();
    });
    // findFirst only sees active objects, which these are; the service is registered early.
    engine().step();
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object().name(), "service");
    EXPECT_EQ(engine().findFirst<Asker>()->seen, s);
    EXPECT_EQ(s->wakes, 1);
    EXPECT_NE(engine().findObject("service"), nullptr) << "the registered component is spared";
}

TEST_F(SingletonTest, GenericBaseLogsTheCreatedObject) {
    loadScene([](Engine&) {});
    Logged::Instance();
    EXPECT_TRUE(log_->contains("instance name after creating new object: Logged"));
}

// dm1 is created first and claims the static Instance; dm2 finds it taken and is gone after the
// step.
TEST_F(SingletonTest, DataManagerKeepsTheFirstHolder) {
    loadScene([](Engine& e) {
        e.createObject("dm1").addComponent<DataManager>();
        e.createObject("dm2").addComponent<DataManager>();
    });
    engine().step();
    EXPECT_EQ(DataManager::Instance->object().name(), "dm1");
    EXPECT_EQ(engine().findObject("dm2"), nullptr);
    EXPECT_TRUE(DataManager::Instance->object().keptAcrossLoads());
}

}  // namespace
}  // namespace salvo
