/*
 * Keeps inactive objects in a free list per slot. addSlot can fill the list ahead of use, spawn
 * takes the last one returned or instantiates another, and recycle switches an object off and
 * stores it. Slot 0 counts as no slot: spawn refuses it and recycle destroys the object.
 */
#include "kits/shooter/object_pool.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace salvo {

int ObjectPool::addSlot(Template source, int prewarm) {
    // Added before the prewarming, because recycle checks the index against the existing slots.
    slots.push_back(Slot{std::move(source), prewarm, {}});
    int index = static_cast<int>(slots.size()) - 1;
    for (int i = 0; i < prewarm; ++i)
        if (SceneObject* o = engine().instantiate(slots[index].source)) recycle(*o, index);
    return index;
}

SceneObject* ObjectPool::spawn(int slot, Vec3 position, Quat rotation) {
    if (slot <= 0 || slot >= static_cast<int>(slots.size())) {
        logError("object pool: no slot " + std::to_string(slot) + "; add it with addSlot first");
        return nullptr;
    }
    auto& freeList = slots[static_cast<size_t>(slot)].free;
    while (!freeList.empty()) {
        SceneObject* o = freeList.back().get();
        freeList.pop_back();
        if (!o) continue;  // destroyed while pooled
        // Placed before it is activated, so code that runs on enabling sees the new position.
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
        o->setActive(true);
        return o;
    }
    return engine().instantiate(slots[static_cast<size_t>(slot)].source, position, rotation);
}

void ObjectPool::recycle(SceneObject& object, int slot) {
    if (slot <= 0 || slot >= static_cast<int>(slots.size())) {
        engine().destroy(object);
        return;
    }
    object.setActive(false);
    slots[static_cast<size_t>(slot)].free.push_back(ObjectRef(&object));
}

size_t ObjectPool::freeCount(int slot) const {
    if (slot <= 0 || slot >= static_cast<int>(slots.size())) return 0;
    size_t n = 0;
    // Skips objects destroyed while pooled, which stay listed until spawn meets them.
    for (auto& r : slots[static_cast<size_t>(slot)].free) n += r ? 1 : 0;
    return n;
}

}  // namespace salvo
