#pragma once
// The ambient train: runs along its path, waits at each end, and sounds while it runs.
#include <vector>

#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Train : public Component {
  public:
    std::vector<Vec3> path;
    float speed = 10.0f;
    float pause = 0.0f;
    bool loop = true;
    void frameStep() override;

  private:
    size_t next_ = 1;
    int direction_ = 1;
    float waited_ = 0.0f;
};

}  // namespace salvo
