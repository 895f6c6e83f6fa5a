#include "kits/combat/damage.hpp"

#include <array>
#include <vector>

#include "engine/component.hpp"

namespace salvo {

int dealDamage(SceneObject& target, const WeaponHit& hit) {
    // Snapshot, as a receiver may change the object; held in place for the usual few receivers,
    // so a hit allocates nothing.
    constexpr size_t kHeld = 8;
    std::array<Ref<Component>, kHeld> held;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    for (auto& c : target.components())
        if (dynamic_cast<WeaponHitReceiver*>(c.get())) {
            if (count < kHeld)
                held[count] = Ref<Component>(c.get());
            else
                more.emplace_back(c.get());
            ++count;
        }
    int heads = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = (i < kHeld ? held[i] : more[i - kHeld]).get();
        auto* receiver = c ? dynamic_cast<WeaponHitReceiver*>(c) : nullptr;
        if (!receiver || !receiver->acceptsWeaponHits()) continue;
        receiver->receiveWeaponHit(hit);
        if (receiver->headFlag()) {
            receiver->clearHeadFlag();
            ++heads;
        }
    }
    return heads;
}

}  // namespace salvo
