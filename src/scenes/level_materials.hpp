#pragma once
// The materials of the level geometry: a named surface gets its colour here, so every scene that
// names "sand" looks the same.
#include <string_view>

#include "engine/render/material.hpp"

namespace salvo {

// A new material of that name with its surface colour; an unknown name is a neutral grey.
MaterialRef levelMaterial(std::string_view name);

}  // namespace salvo
