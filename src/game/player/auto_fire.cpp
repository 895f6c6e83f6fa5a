#include "game/player/auto_fire.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "game/player/explosive_object.hpp"
#include "game/player/input_control.hpp"
#include "kits/ai/ai_shooter_controller.hpp"

namespace salvo {

namespace {

// The enemies' outlined body mesh is this child of the enemy root.
constexpr size_t kBodyMeshChild = 1;

SceneObject& rootOf(SceneObject& o) {
    SceneObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// The root of the living enemy whose collider the ray hit, or nullptr.
SceneObject* livingEnemy(const RaycastHit& hit) {
    SceneObject& root = rootOf(hit.collider->object());
    if (!root.compareTag("Enemy")) return nullptr;
    AIShooterController* ai = root.getComponent<AIShooterController>();
    return ai && !ai->isDead() ? &root : nullptr;
}

// A "Barrel" collider without its explosive holds no fire.
bool intactBarrel(const RaycastHit& hit) {
    SceneObject& o = hit.collider->object();
    if (!o.compareTag("Barrel")) return false;
    ExplosiveObject* explosive = o.getComponent<ExplosiveObject>();
    return explosive && !explosive->detonated;
}

}  // namespace

std::optional<RaycastHit> AutoFire::castRay() {
    SceneObject* from = rayCastPos.get();
    if (!from) return std::nullopt;
    return engine().subsystem<PhysicsWorld>().raycast(from->transform().position(),
                                                      from->transform().forward(), kRayLength, enemyMask);
}

void AutoFire::frameStep() {
    // One ray serves both jobs: nothing moves between them.
    auto h = castRay();
    if (isautoFire) {
        myRay.reset();
        if (h) {
            myRay = KeptRayHit::of(*h);
            if (InputControl* in = InputControl::instance.get())
                in->fireHold = livingEnemy(*h) || intactBarrel(*h);
        }
    }
    if (h) outline(*h);
}

void AutoFire::outline(const RaycastHit& hit) {
    SkinnedMeshRenderer* previous = meshRenderer.get();
    if (SceneObject* enemy = livingEnemy(hit)) {
        SceneObject* body = enemy->child(kBodyMeshChild);
        SkinnedMeshRenderer* r = body ? body->getComponent<SkinnedMeshRenderer>() : nullptr;
        // Moving straight from one enemy to the next must not leave the first one outlined.
        if (previous && previous != r) SwapShader(false, previous->material(), *previous);
        meshRenderer = r;
        if (r) {
            SwapShader(true, r->material(), *r);
        } else if (warnedNoBody_.get() != enemy) {
            warnedNoBody_ = enemy;
            logWarning("AutoFire: enemy '" + enemy->name() +
                       "' has no skinned mesh on child 1; not outlined");
        }
    } else if (previous) {
        SwapShader(false, previous->material(), *previous);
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
