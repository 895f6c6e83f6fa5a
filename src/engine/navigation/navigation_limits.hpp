#pragma once
// How large a layout one navigation mesh build covers. The builder samples the static geometry in
// square cells of NavMeshConfig::cellSize and indexes the walkable spans of all its cells with
// 24 bits; past about 4,000 cells on a side it finds nothing walkable, and its memory grows with the
// square of the side. This bound leaves room for several spans a cell (floor, box tops) and keeps a
// build to a few hundred megabytes and seconds. Layouts are checked against it before any build.
#include <cmath>

#include "engine/navigation/navigation_world.hpp"

namespace salvo {

inline constexpr int kMaxNavigationCellsPerSide = 2048;

// Cells the builder samples along a side of `extent` metres.
inline double navigationCellsPerSide(double extent, const NavMeshConfig& settings = {}) {
    return std::ceil(extent / static_cast<double>(settings.cellSize));
}

// The widest side, in metres, one build covers.
inline double navigationMaxSide(const NavMeshConfig& settings = {}) {
    return kMaxNavigationCellsPerSide * static_cast<double>(settings.cellSize);
}

}  // namespace salvo
