#pragma once
// A placeholder scenes carry; it does nothing.
#include "engine/component.hpp"

namespace salvo {

class LightProbesHandler : public Component {
  public:
    void start() override {}
    void frameStep() override {}
};

}  // namespace salvo
