// A mission on a device the splash's check finds low-end leaves out the costly weapon effects of
// both kits; the same mission on another device shows them.
#include "engine/render/renderers.hpp"
#include "engine/system/system_info.hpp"
#include "engine/transform.hpp"
#include "game/services/device_check.hpp"
#include "kits/ai/ai_shooter_controller.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_effects.hpp"
#include "mission_fixture.hpp"

namespace salvo::testing {
namespace {

class LowEndDevice : public MissionTest {
  protected:
    // Launches again on `device` (the splash runs the check), then starts a mission without intro.
    void playOn(const SystemInfoConfig& device) {
        engine().subsystem<SystemInfo>().configure(device);
        engine().loadScene(0);
        engine().runSeconds(0.5);
        startMission(4, 4);
        engine().runSeconds(1.0);
    }
    WeaponBehaviour* gun() {
        for (WeaponBehaviour* w : engine().findAll<WeaponBehaviour>())
            if (w->isCurrent()) return w;
        return nullptr;
    }
    // Runs until some spawned enemy has fired; false when none did in `seconds`.
    bool untilEnemiesFire(double seconds) {
        double end = engine().time().time() + seconds;
        while (engine().time().time() < end) {
            engine().step();
            for (AIShooterController* s : engine().findAll<AIShooterController>())
                if (s->shotsFired > 0) return true;
        }
        return false;
    }
};

TEST_F(LowEndDevice, ALowEndMissionShowsNoneOfTheCostlyWeaponEffects) {
    struct Case {
        const char* what;
        int shaderLevel;
        std::string model;
        bool low;
    } cases[] = {{"a low-end phone", 50, "HUAWEI MRD-LX1F", true}, {"another phone", 50, "Pixel 7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemInfoConfig device;
        device.graphicsShaderLevel = c.shaderLevel;
        device.deviceModel = c.model;
        playOn(device);
        ASSERT_EQ(DeviceCheck::isLowDevice(), c.low) << "the splash's check reached the mission";

        // The player's gun, aimed at the ground so the shot hits.
        WeaponBehaviour* w = gun();
        ASSERT_NE(w, nullptr);
        CameraRig* rig = CameraRig::onMainCamera(engine());
        ASSERT_NE(rig, nullptr);
        auto* fx = rig->weaponObj->getComponent<WeaponEffects>();
        int marks = fx->bulletMarks, impacts = fx->impacts;
        rig->transform().setEulerAngles({80, 0, 0});
        ASSERT_TRUE(w->fireOneShot());
        const auto& shot = w->lastShotEffects;
        EXPECT_EQ(fx->impacts, impacts + 1);
        EXPECT_EQ(fx->bulletMarks, c.low ? marks : marks + 1) << "bullet marks";
        EXPECT_EQ(shot.bulletMark, !c.low);
        EXPECT_EQ(shot.shell, !c.low && w->ejectsShells) << "shell ejection";
        EXPECT_EQ(shot.smoke, !c.low) << "barrel smoke";
        EXPECT_EQ(shot.muzzleLight, !c.low) << "muzzle light";
        EXPECT_EQ(shot.muzzleTint, !c.low) << "muzzle tint";
        EXPECT_EQ(shot.shotLight, !c.low) << "light on shoot";

        // The spawned enemies' guns.
        ASSERT_TRUE(untilEnemiesFire(40.0));
        for (AIShooterController* s : engine().findAll<AIShooterController>()) {
            if (s->shotsFired == 0) continue;
            ASSERT_GE(s->muzzleEmitters.size(), 2u);
            for (size_t i = 0; i < s->muzzleEmitters.size(); ++i) {
                int emitted = s->muzzleEmitters[i]->emittedTotal();
                if (c.low && i != 1)
                    EXPECT_EQ(emitted, 0) << "muzzle emitter " << i;
                else
                    EXPECT_GT(emitted, 0) << "muzzle emitter " << i;
            }
            EXPECT_EQ(s->shellEmitter->emittedTotal() > 0, !c.low);
            EXPECT_EQ(s->smokeEmitter->emittedTotal() > 0, !c.low);
        }
    }
}

}  // namespace
}  // namespace salvo::testing
