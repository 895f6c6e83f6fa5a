#pragma once
// The soldier's hearing: holds a flag and does nothing.
#include "engine/component.hpp"

namespace salvo {

class EnemyHearing : public Component {
  private:
    [[maybe_unused]] bool Once = false;
};

}  // namespace salvo
