/*
 * Times a mark from when it is enabled, then returns it to the pool; each reuse enables it again
 * and restarts the wait.
 */
#include "kits/shooter/bullet_mark.hpp"

#include <vector>

#include "engine/engine.hpp"
#include "kits/shooter/object_pool.hpp"

namespace salvo {

void BulletMark::onEnable() {
    startRoutine(expire());
}

Routine BulletMark::expire() {
    co_await WaitSeconds{stayTime};
    returnToPool();
}

void BulletMark::returnToPool() {
    ObjectPool* pool = ObjectPool::instance.get();
    if (!pool) {
        engine().destroy(object());
        return;
    }
    object().setParent(&pool->object());
    pool->recycle(object(), poolSlot);
}

void BulletMark::releaseAllUnder(SceneObject& holder) {
    // Collected first, because returning a mark moves it to another parent and changes the
    // hierarchy being walked.
    std::vector<Ref<BulletMark>> marks;
    for (BulletMark* m : holder.getComponentsInChildren<BulletMark>())
        if (&m->object() != &holder) marks.emplace_back(m);
    for (auto& r : marks)
        if (BulletMark* m = r.get()) m->returnToPool();
}

}  // namespace salvo
