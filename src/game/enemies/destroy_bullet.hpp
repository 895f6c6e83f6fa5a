#pragma once
// Returns its pooled object to the object pool's slot 17 after a delay, once per object lifetime.
#include "engine/component.hpp"

namespace salvo {

class DestroyBullet : public Component {
  public:
    static constexpr int kPoolSlot = 17;
    float delay = 0;

    void start() override;

  private:
    Routine recycleLater();
};

}  // namespace salvo
