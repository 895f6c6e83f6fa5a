#pragma once
// Copies of a vector with one component replaced.
#include "engine/vec.hpp"

namespace salvo::Vector3Extentions {

constexpr Vec3 WithX(Vec3 vector3, float x) {
    vector3.x = x;
    return vector3;
}
constexpr Vec3 WithY(Vec3 vector3, float y) {
    vector3.y = y;
    return vector3;
}
constexpr Vec3 WithZ(Vec3 vector3, float z) {
    vector3.z = z;
    return vector3;
}

}  // namespace salvo::Vector3Extentions
