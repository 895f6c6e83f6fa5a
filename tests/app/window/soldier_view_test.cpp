// The scripted soldiers as the window shows them, read frame by frame from a mission the bot plays:
// their parts in uniform where they stand, their muzzle flashes while they fire, and their bodies
// as they fall; the overlay counts them among the enemies alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/prefs.hpp"
#include "engine/sqlite_prefs.hpp"
#include "game/enemies/character_damage.hpp"
#include "game/enemies/enemy_shooter.hpp"
#include "game/progress/pref_keys.hpp"
#include "kits/shooter/body_remover.hpp"
#include "runner/runner.hpp"
#include "testing/temp_dir.hpp"
#include "window/overlay_lines.hpp"
#include "window/scene_view.hpp"

namespace salvo::window {
namespace {

bool seenAt(const SceneView& v, Vec3 at, Color c, bool glow) {
    return std::any_of(v.shapes.begin(), v.shapes.end(), [&](const Shape& s) {
        return s.glow == glow && s.color == c && distance(s.position, at) < 1e-3f;
    });
}

// A part of a body with its collider on, or null.
Collider* part(SceneObject& root, std::string_view name) {
    for (SceneObject* c : root.children())
        if (c->name() == name)
            if (auto* k = c->getComponent<Collider>(); k && k->enabled()) return k;
    return nullptr;
}

Vec3 centre(const Collider& c) {
    return c.object().transform().transformPoint(c.center());
}

class SoldierWatch : public runner::RunHost {
  public:
    int standingSeen = 0, standingMissed = 0;
    int flashesSeen = 0, flashesMissed = 0;
    int fallenSeen = 0, fallenMissed = 0;
    float highestFallen = -1e9f, lowestFallen = 1e9f;
    // Frames whose overlay counted fewer enemies alive than soldiers stood in view.
    int undercounted = 0, mostStanding = 0;

    bool afterFrame(Engine& e) override {
        SceneView v = viewScene(e);
        int standing = 0;
        for (BodyRemover* r : e.findAll<BodyRemover>()) {
            SceneObject& root = r->object();
            if (!root.activeInHierarchy()) continue;
            Collider* chest = part(root, "Chest");
            Collider* head = part(root, "Head");
            if (!chest || !head) continue;
            auto* damage = root.getComponent<CharacterDamage>();
            bool seen =
                seenAt(v, centre(*chest), kJacketColor, false) && seenAt(v, centre(*head), kSkinColor, false);
            if (damage && damage->hitPoints > 0) {
                ++(seen ? standingSeen : standingMissed);
                ++standing;
                continue;
            }
            // A ragdoll (the soldier's own parts) or the dead body that replaced it.
            ++(seen ? fallenSeen : fallenMissed);
            float y = centre(*chest).y;
            highestFallen = std::max(highestFallen, y);
            lowestFallen = std::min(lowestFallen, y);
        }
        mostStanding = std::max(mostStanding, standing);
        int alive = -1;
        for (const std::string& line : overlayLines(e, {}))
            std::sscanf(line.c_str(), "enemies alive %d", &alive);
        if (alive < standing) ++undercounted;
        for (EnemyShooter* s : e.findAll<EnemyShooter>()) {
            SceneObject* flash = s->GunMuzzle.get();
            if (!s->isActiveAndEnabled() || !flash || !flash->activeInHierarchy()) continue;
            bool glows = std::any_of(v.shapes.begin(), v.shapes.end(), [&](const Shape& sh) {
                return sh.glow && distance(sh.position, flash->transform().position()) < 1e-3f &&
                       sh.size.x == kMuzzleFlashRadius;
            });
            ++(glows ? flashesSeen : flashesMissed);
        }
        return true;
    }
};

TEST(SoldierViewTest, SoldiersStandInUniformFireWithAFlashAndFallAsTheirBodiesDo) {
    // A late mission of four soldiers who shoot back before they fall.
    constexpr int kMission = 31;
    testing::TempDir dir;
    std::FILE* sink = std::tmpfile();
    runner::RunOptions o;
    o.storePath = (dir / "prefs.sqlite").string();
    o.out = o.err = sink;
    o.missions = 0;
    ASSERT_EQ(runner::runPlay(o).error, "");
    {
        PrefStore store(std::make_unique<SqlitePrefBackend>(o.storePath));
        store.setInt(pref_keys::PassedLevels, kMission);
        store.commit();
    }
    SoldierWatch watch;
    o.missions = 1;
    o.level = kMission;
    o.quiet = true;
    o.host = &watch;
    runner::RunSummary s = runner::runPlay(o);
    if (sink) std::fclose(sink);
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.completed, 1);

    EXPECT_GT(watch.standingSeen, 0);
    EXPECT_EQ(watch.standingMissed, 0);
    EXPECT_GT(watch.flashesSeen, 0) << "no soldier fired";
    EXPECT_EQ(watch.flashesMissed, 0);
    ASSERT_GT(watch.fallenSeen, 0) << "no soldier fell";
    EXPECT_EQ(watch.fallenMissed, 0);
    EXPECT_GE(watch.mostStanding, 2);
    EXPECT_EQ(watch.undercounted, 0) << "the overlay's enemies alive left soldiers out";
    // The chest came down from where it stood as the body fell.
    EXPECT_GT(watch.highestFallen - watch.lowestFallen, 0.5f);
}

}  // namespace
}  // namespace salvo::window
