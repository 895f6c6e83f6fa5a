#include "game/player/auto_fire.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "game/player/detonation_state.hpp"
#include "game/player/input_control.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

namespace {

SceneObject& rootOf(SceneObject& o) {
    SceneObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// The living enemy whose collider the ray hit, or nullptr.
SceneObject* livingEnemy(const RaycastHit& hit) {
    SceneObject& root = rootOf(hit.collider->object());
    if (!root.compareTag("Enemy")) return nullptr;
    AIShooterController* ai = root.getComponent<AIShooterController>();
    return ai && !ai->isDead() ? &root : nullptr;
}

bool intactBarrel(const RaycastHit& hit) {
    SceneObject& o = hit.collider->object();
    if (!o.compareTag("Barrel")) return false;
    for (auto& c : o.components())
        if (auto* d = dynamic_cast<DetonationState*>(c.get())) return !d->isDetonated();
    return false;  // a barrel without its explosive holds no fire
}

}  // namespace

std::optional<RaycastHit> AutoFire::castRay() {
    SceneObject* from = rayCastPos.get();
    if (!from) return std::nullopt;
    return engine().subsystem<PhysicsWorld>().raycast(from->transform().position(),
                                                      from->transform().forward(), kRayLength, enemyMask);
}

void AutoFire::frameStep() {
    if (isautoFire) {
        myRay = castRay();
        if (myRay)
            if (InputControl* in = InputControl::instance.get())
                in->fireHold = livingEnemy(*myRay) || intactBarrel(*myRay);
    }
    auto hit = castRay();
    if (!hit) return;
    if (SceneObject* enemy = livingEnemy(*hit)) {
        SceneObject* body = enemy->child(1);
        SkinnedMeshRenderer* r = body ? body->getComponent<SkinnedMeshRenderer>() : nullptr;
        if (r) {
            meshRenderer = r;
            SwapShader(true, r->material(), *r);
        }
    } else if (SkinnedMeshRenderer* r = meshRenderer.get()) {
        SwapShader(false, r->material(), *r);
    }
}

void AutoFire::SwapShader(bool canSwap, Material* material, SkinnedMeshRenderer& renderer) {
    if (!material) return;
    AIShooterController* ai = rootOf(renderer.object()).getComponent<AIShooterController>();
    const char* property =
        ai && ai->gunItem.name == "Pickup_M4" ? "_FirstOutlineWidth" : "_SecondOutlineWidth";
    material->setFloat(property, canSwap ? kOutlineWidth : 0.0f);
}

}  // namespace salvo
