/*
 * Waits for the set delay after start, then returns the object to the pool, or destroys it when
 * there is none.
 */
#include "game/enemies/destroy_bullet.hpp"

#include "engine/engine.hpp"
#include "kits/shooter/object_pool.hpp"

namespace salvo {

void DestroyBullet::start() {
    startRoutine(recycleLater());
}

Routine DestroyBullet::recycleLater() {
    co_await WaitSeconds{delay};
    if (ObjectPool* pool = ObjectPool::instance.get()) {
        pool->recycle(object(), kPoolSlot);
    } else {
        engine().destroy(object());
    }
}

}  // namespace salvo
