#include "kits/shooter/land_mine.hpp"

#include <vector>

#include "engine/engine.hpp"
#include "engine/scalar.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "kits/shooter/explosive_target.hpp"
#include "kits/shooter/player_controller.hpp"
#include "kits/shooter/weapon_hit_receiver.hpp"

namespace salvo {

void LandMine::onTriggerEnter(Collider& /*other*/) {
    Explode();
}

void LandMine::Explode() {
    if (exploded) return;
    exploded = true;
    Vec3 at = transform().position();
    std::vector<Ref<Component>> hit;
    for (Collider* c : engine().subsystem<PhysicsWorld>().overlapSphere(at, radius))
        for (auto& comp : c->object().components()) hit.emplace_back(comp.get());
    for (auto& r : hit) {
        Component* c = r.get();
        if (!c) continue;
        float falloff = scalar::clamp01(1.0f - distance(c->transform().position(), at) / radius);
        if (auto* pc = dynamic_cast<PlayerController*>(c))
            pc->ApplyDamage(damage * falloff, &transform(), false);
        if (auto* e = dynamic_cast<ExplosiveTarget*>(c)) e->takeExplosiveDamage(damage * falloff);
        if (auto* w = dynamic_cast<WeaponHitReceiver*>(c))
            w->receiveWeaponHit({damage * falloff, {}, at, &transform(), at, true});
    }
    engine().destroy(object());
}

}  // namespace salvo
