/*
 * Goes off at the first trigger contact: gathers the distinct objects in reach, hurts each by an
 * amount that falls with distance, then destroys itself. Explosives take it through their own
 * interface, other objects through dealDamage.
 */
#include "kits/shooter/land_mine.hpp"

#include <algorithm>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scalar.hpp"
#include "kits/combat/damage.hpp"
#include "kits/shooter/explosive_target.hpp"

namespace salvo {

void LandMine::onTriggerEnter(Collider& /*other*/) {
    explode();
}

void LandMine::explode() {
    if (exploded) return;
    // Set before any damage is dealt, so a call that comes back here during the blast does
    // nothing.
    exploded = true;
    Vec3 at = transform().position();
    std::vector<ObjectRef> hit;
    // An object with several colliders in reach is hurt once.
    for (Collider* c : engine().subsystem<PhysicsWorld>().overlapSphere(at, radius))
        if (std::find(hit.begin(), hit.end(), ObjectRef(&c->object())) == hit.end())
            hit.emplace_back(&c->object());
    for (auto& r : hit) {
        SceneObject* o = r.get();
        if (!o) continue;
        // Measured to the object's origin, not its collider: with the defaults, 1 metre away gives
        // 112.5, and 4 metres or more gives 0.
        float dealt = damage * scalar::clamp01(1.0f - distance(o->transform().position(), at) / radius);
        std::vector<Ref<Component>> explosives;
        for (auto& comp : o->components())
            if (dynamic_cast<ExplosiveTarget*>(comp.get())) explosives.emplace_back(comp.get());
        for (auto& e : explosives)
            if (Component* c = e.get()) dynamic_cast<ExplosiveTarget*>(c)->takeExplosiveDamage(dealt);
        // An explosive that also takes shots takes the blast once, as explosive damage.
        if (!explosives.empty()) continue;
        if (SceneObject* still = r.get()) dealDamage(*still, {dealt, {}, at, &transform(), at, true});
    }
    engine().destroy(object());
}

}  // namespace salvo
