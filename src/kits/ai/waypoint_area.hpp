#pragma once
// An ordered patrol route: the positions of its child objects, in child order.
#include <optional>
#include <vector>

#include "engine/component.hpp"
#include "engine/vec.hpp"

namespace salvo {

class WaypointArea : public Component {
  public:
    std::vector<Vec3> points() const;
    size_t count() const { return object().childCount(); }
    // The point at `index`; absent past the end.
    std::optional<Vec3> point(size_t index) const;
};

}  // namespace salvo
