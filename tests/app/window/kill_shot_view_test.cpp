// The kill shot as the window would show it, read frame by frame from the records of a mission the
// bot wins: the view is the follow camera's, flying from the player towards the last enemy, which
// it looks at as it sets off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/mission/bullet_cam.hpp"
#include "game/mission/game_manager.hpp"
#include "runner/runner.hpp"
#include "window/scene_view.hpp"

namespace salvo::window {
namespace {

float segmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return distance(p, a + ab * t);
}

// Shares of the screen from its middle (0 at the middle, 1 at an edge).
float offCentre(const Camera& cam, Vec3 world) {
    Vec3 s = cam.worldToScreenPoint(world);
    if (s.z <= 0) return 1e9f;
    float dx = std::fabs(s.x / static_cast<float>(cam.pixelWidth) - 0.5f) * 2.0f;
    float dy = std::fabs(s.y / static_cast<float>(cam.pixelHeight) - 0.5f) * 2.0f;
    return std::max(dx, dy);
}

struct Flight {
    Vec3 eye, camera, target;
    float targetOffCentre = 0;
};

// Watches every frame as the window would draw it.
class KillShotWatch : public runner::RunHost {
  public:
    std::optional<Vec3> start;  // where the player's view was when the follow camera took over
    std::vector<Flight> flight;

    bool afterFrame(Engine& e) override {
        GameManager* gm = GameManager::instance.get();
        if (!gm) return true;
        SceneView v = viewScene(e);
        SceneObject* gui = gm->guiCamera.get();
        BulletCam* follow = gui ? gui->getComponent<BulletCam>() : nullptr;
        if (follow && gui->activeInHierarchy() && follow->canFollow && follow->target) {
            Camera* cam = gui->getComponent<Camera>();
            Vec3 target = follow->target->transform().position();
            if (!start)
                if (Camera* main = Camera::main()) start = main->transform().position();
            flight.push_back({v.eye, gui->transform().position(), target, offCentre(*cam, target)});
            return true;
        }
        return true;
    }
};

TEST(KillShotViewTest, TheViewIsTheFollowCameraFlyingFromThePlayerTowardsTheLastEnemy) {
    KillShotWatch watch;
    runner::RunOptions o;
    o.missions = 1;
    o.quiet = true;
    o.host = &watch;
    std::FILE* sink = std::tmpfile();
    o.out = o.err = sink;
    runner::RunSummary s = runner::runPlay(o);
    if (sink) std::fclose(sink);
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.completed, 1);

    ASSERT_GT(watch.flight.size(), 5u) << "the follow camera never flew";
    ASSERT_TRUE(watch.start.has_value());
    const Flight& first = watch.flight.front();
    const Flight& last = watch.flight.back();
    float before = distance(first.eye, first.target), after = distance(last.eye, last.target);
    EXPECT_LT(after, before) << "the view did not close in on the target";
    for (const Flight& f : watch.flight) {
        // The picture is the follow camera's, on its way between the player and the target.
        EXPECT_LT(distance(f.eye, f.camera), 1e-4f);
        EXPECT_LT(segmentDistance(f.eye, *watch.start, f.target), 1.5f);
    }
    // It looks at the target as it sets off.
    EXPECT_LT(first.targetOffCentre, 0.2f);
}

}  // namespace
}  // namespace salvo::window
