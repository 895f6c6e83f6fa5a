/*
 * Gathers the positions of living enemies from two kinds of component, then projects them onto the
 * main camera's horizontal heading to get radar marks.
 */
#include "window/radar_view.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/enemies/character_damage.hpp"
#include "kits/ai/ai_character_health.hpp"
#include "kits/ai/ai_controller.hpp"

namespace salvo::window {

std::vector<Vec3> livingEnemies(Engine& e) {
    std::vector<Vec3> at;
    // A controller whose object has no AICharacterHealth is left out.
    for (AIController* a : e.findAll<AIController>())
        if (auto* h = a->object().getComponent<AICharacterHealth>();
            h && a->isActiveAndEnabled() && !h->isDead())
            at.push_back(a->transform().position());
    for (CharacterDamage* d : e.findAll<CharacterDamage>())
        if (d->isActiveAndEnabled() && d->hitPoints > 0) at.push_back(d->transform().position());
    return at;
}

std::vector<Vec2> radarMarks(Engine& e) {
    std::vector<Vec2> marks;
    Camera* cam = Camera::main();
    if (!cam) return marks;
    Vec3 eye = cam->transform().position();
    Vec3 f = cam->transform().forward();
    float len = std::sqrt(f.x * f.x + f.z * f.z);
    // Looking straight up or down: the heading is the camera's up instead.
    if (len < 1e-4f) {
        f = cam->transform().up();
        len = std::sqrt(f.x * f.x + f.z * f.z);
        if (len < 1e-4f) return marks;
    }
    // Ahead turned a quarter clockwise seen from above: facing +z, ahead is (0, 1) and right is
    // (1, 0).
    Vec2 ahead{f.x / len, f.z / len}, right{ahead.y, -ahead.x};
    for (Vec3 p : livingEnemies(e)) {
        Vec2 d{p.x - eye.x, p.z - eye.z};
        // Height plays no part; dropping what lies beyond the range keeps marks within the unit
        // circle.
        if (std::sqrt(d.x * d.x + d.y * d.y) > kRadarRange) continue;
        // Facing +z, an enemy 10 m towards +x lands at (0.25, 0).
        marks.push_back(
            {(d.x * right.x + d.y * right.y) / kRadarRange, (d.x * ahead.x + d.y * ahead.y) / kRadarRange});
    }
    return marks;
}

}  // namespace salvo::window
