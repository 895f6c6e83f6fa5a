/*
 * Passes a hit to the receivers on the target itself, not on its children, and counts the head
 * flags cleared.
 */
#include "kits/combat/damage.hpp"

#include <vector>

#include "engine/component.hpp"

namespace salvo {

int dealDamage(SceneObject& target, const WeaponHit& hit) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components())
        if (dynamic_cast<WeaponHitReceiver*>(c.get())) receivers.emplace_back(c.get());
    int heads = 0;
    for (auto& r : receivers) {
        Component* c = r.get();
        auto* receiver = c ? dynamic_cast<WeaponHitReceiver*>(c) : nullptr;
        if (!receiver || !receiver->acceptsWeaponHits()) continue;
        receiver->receiveWeaponHit(hit);
        if (receiver->headFlag()) {
            // Once cleared, the flag stays down, so later hits on this receiver add no headshot
            // unless it is set again.
            receiver->clearHeadFlag();
            ++heads;
        }
    }
    return heads;
}

}  // namespace salvo
