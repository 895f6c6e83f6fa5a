#pragma once
// What a soldier carries besides its gun: the phone shown by the "Texting" pose.
#include "engine/component.hpp"

namespace salvo {

class EnemyAccessory : public Component {
  public:
    bool UsesMobilePhone = false;
    ObjectRef MobilePhone;  // normally hidden
};

}  // namespace salvo
