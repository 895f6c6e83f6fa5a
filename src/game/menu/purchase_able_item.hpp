#pragma once
// On each gun model of the store: the gun's price in coins.
#include <cstdint>

#include "engine/component.hpp"

namespace salvo {

class PurchaseAbleItem : public Component {
  public:
    int32_t item_Price = 0;
};

}  // namespace salvo
