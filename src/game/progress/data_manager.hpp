#pragma once
// A small holder kept across scene loads.
#include "engine/component.hpp"
#include "engine/engine_local.hpp"

namespace salvo {

class DataManager : public Component {
  public:
    static inline EngineLocal<Ref<DataManager>> Instance;
    int levelToLoad = 0;  // read and written by nothing
    int gunToLoad = 0;    // read and written by nothing
    void wake() override;
};

}  // namespace salvo
