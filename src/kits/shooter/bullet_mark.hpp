#pragma once
// A bullet mark decal: a pooled object left where a shot hit, carried by what it hit. It goes back
// to its pool slot after a while; what it sits on hands it back early when it goes away.
#include "engine/component.hpp"

namespace salvo {

class BulletMark : public Component {
  public:
    static constexpr float kDefaultStayTime = 10.0f;
    int poolSlot = 0;  // the object pool slot it came from
    float stayTime = kDefaultStayTime;

    void onEnable() override;
    // Re-parents the mark under the object pool and deactivates it for the next shot.
    void returnToPool();
    // Every bullet mark among the children of `holder`, handed back to the pool.
    static void releaseAllUnder(SceneObject& holder);

  private:
    Routine expire();
};

}  // namespace salvo
