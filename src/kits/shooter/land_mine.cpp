#include "kits/shooter/land_mine.hpp"

#include <algorithm>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scalar.hpp"
#include "kits/combat/damage.hpp"
#include "kits/combat/weapon_hit_receiver.hpp"
#include "kits/shooter/explosive_target.hpp"

namespace salvo {

void LandMine::onTriggerEnter(Collider& /*other*/) {
    explode();
}

namespace {

// What a blast on `o` lands on besides `o` itself: the owners its receivers name.
std::vector<const Component*> damageOwners(SceneObject& o) {
    std::vector<const Component*> out;
    for (auto& comp : o.components())
        if (auto* r = dynamic_cast<WeaponHitReceiver*>(comp.get()))
            if (const Component* owner = r->damageOwner()) out.push_back(owner);
    return out;
}

}  // namespace

void LandMine::explode() {
    if (exploded) return;
    exploded = true;
    Vec3 at = transform().position();
    std::vector<ObjectRef> hit;
    // An object with several colliders in reach is hurt once.
    for (Collider* c : engine().subsystem<PhysicsWorld>().overlapSphere(at, radius))
        if (std::find(hit.begin(), hit.end(), ObjectRef(&c->object())) == hit.end())
            hit.emplace_back(&c->object());
    // So is a body of several parts: its nearest part takes the blast.
    std::stable_sort(hit.begin(), hit.end(), [at](const ObjectRef& a, const ObjectRef& b) {
        return distance(a->transform().position(), at) < distance(b->transform().position(), at);
    });
    std::vector<const Component*> struck;
    for (auto& r : hit) {
        SceneObject* o = r.get();
        if (!o) continue;
        std::vector<const Component*> owners = damageOwners(*o);
        bool again = std::any_of(owners.begin(), owners.end(), [&](const Component* c) {
            return std::find(struck.begin(), struck.end(), c) != struck.end();
        });
        if (again) continue;
        struck.insert(struck.end(), owners.begin(), owners.end());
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
