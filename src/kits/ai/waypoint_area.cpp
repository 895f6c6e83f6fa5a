/*
 * Reads the route from the children's positions on each call, so moving, adding or removing a
 * child changes it at once.
 */
#include "kits/ai/waypoint_area.hpp"

namespace salvo {

std::vector<Vec3> WaypointArea::points() const {
    std::vector<Vec3> out;
    for (SceneObject* c : object().children()) out.push_back(c->transform().position());
    return out;
}

std::optional<Vec3> WaypointArea::point(size_t index) const {
    SceneObject* c = object().child(index);
    if (!c) return std::nullopt;
    return c->transform().position();
}

}  // namespace salvo
