#pragma once
// The spec record of one gun in the store: its name and the values its four bars show.
#include <string>

namespace salvo {

struct GunSpecs {
    std::string gunName;
    float damage = 0;    // bar full at 53
    float fireRate = 0;  // rounds per minute; bar full at 1000
    float accuracy = 0;  // bar full at 85
    float range = 0;     // bar full at 110

    static constexpr float kDamageFull = 53.0f;
    static constexpr float kFireRateFull = 1000.0f;
    static constexpr float kAccuracyFull = 85.0f;
    static constexpr float kRangeFull = 110.0f;
};

}  // namespace salvo
