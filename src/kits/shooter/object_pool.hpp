#pragma once
// The object pool: numbered slots of reusable objects made from one template each. Taking an object
// shows it; recycling hides it again for the next taker.
#include <vector>

#include "engine/component.hpp"
#include "engine/engine_local.hpp"
#include "engine/template.hpp"

namespace salvo {

class ObjectPool : public Component {
  public:
    static inline EngineLocal<Ref<ObjectPool>> instance;

    struct Slot {
        Template source;
        int prewarm = 0;
        std::vector<ObjectRef> free;
    };
    // Slot 0 is "not pooled": pooled objects carry a slot index from 1 on.
    std::vector<Slot> slots{Slot{}};

    void wake() override { instance = this; }
    int addSlot(Template source, int prewarm = 0);
    // An object of `slot`, placed and shown; nullptr (with a log line) for a slot that does not exist.
    SceneObject* spawn(int slot, Vec3 position, Quat rotation);
    // Hides `object` and keeps it for `slot`; an unknown slot destroys it instead.
    void recycle(SceneObject& object, int slot);
    size_t freeCount(int slot) const;
};

}  // namespace salvo
