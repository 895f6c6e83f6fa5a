// The device check: its four tests, and a result that outlives the check's scene.
#include "game/services/device_check.hpp"
#include "engine/system/system_info.hpp"
#include "testing/engine_fixture.hpp"

namespace salvo {
namespace {

class DeviceCheckTest : public testing::EngineTest {
  protected:
    // Configures the device before the scene is loaded, because the component is created during
    // the load and must find this device rather than the previous case's. One frame then runs, and
    // the answer is read through Instance(), which the caller compares with the component in the
    // scene.
    bool check(const SystemInfoConfig& device) {
        engine().subsystem<SystemInfo>().configure(device);
        loadScene([](Engine& e) { e.createObject("DeviceCheck").addComponent<DeviceCheck>(); });
        engine().step();
        return DeviceCheck::Instance().lowDevice;
    }
};

SystemInfoConfig device(int shaderLevel, std::string model, int memoryMb) {
    SystemInfoConfig c;
    c.graphicsShaderLevel = shaderLevel;
    c.deviceModel = std::move(model);
    c.systemMemorySize = memoryMb;
    return c;
}

// The cases sit on both sides of each limit: shader level 40 is low and 45 is not, 1999 MB is low
// and 2000 MB is not. A listed model must match exactly, so a changed case or a trailing space no
// longer counts as listed.
TEST_F(DeviceCheckTest, FourTestsClassifyTheDevice) {
    struct Case {
        const char* what;
        SystemInfoConfig device;
        bool low;
    } cases[] = {
        {"shader level 40", device(40, "Pixel 7", 8000), true},
        {"shader level 30", device(30, "Pixel 7", 8000), true},
        {"the first listed model", device(50, "samsung SM-G610F", 8000), true},
        {"the second listed model", device(50, "HUAWEI MRD-LX1F", 8000), true},
        {"1999 MB", device(50, "Pixel 7", 1999), true},
        {"2000 MB, level 45, another model", device(45, "Pixel 7", 2000), false},
        {"a model that differs in case", device(50, "huawei MRD-LX1F", 8000), false},
        {"a model with a trailing space", device(50, "HUAWEI MRD-LX1F ", 8000), false},
        {"the desktop defaults", SystemInfoConfig{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(check(c.device), c.low);
        DeviceCheck* component = engine().findFirst<DeviceCheck>();
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->lowDevice, c.low);
    }
}

// The answer is kept apart from the component: after a low result, loading a scene without a
// DeviceCheck removes the component but leaves both the checked flag and the answer readable.
TEST_F(DeviceCheckTest, NoCheckReadsNotLowEndAndTheLastAnswerOutlivesItsScene) {
    EXPECT_FALSE(DeviceCheck::Instance().checked);
    EXPECT_FALSE(DeviceCheck::isLowDevice()) << "no check has run: not low-end";
    ASSERT_TRUE(check(device(40, "Pixel 7", 8000)));
    loadScene([](Engine& e) { e.createObject("Empty"); }, "Next");
    engine().runFrames(3);
    EXPECT_EQ(engine().findFirst<DeviceCheck>(), nullptr) << "the check's scene is gone";
    EXPECT_TRUE(DeviceCheck::Instance().checked);
    EXPECT_TRUE(DeviceCheck::isLowDevice());
    // A later check replaces the answer.
    EXPECT_FALSE(check(device(50, "Pixel 7", 8000)));
    // Another engine has had no check.
    {
        Engine other;
        EXPECT_FALSE(DeviceCheck::isLowDevice());
    }
}

}  // namespace
}  // namespace salvo
