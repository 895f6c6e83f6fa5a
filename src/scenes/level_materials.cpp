/*
 * Builds a lit material for a named surface, taking the colour from a small fixed table.
 */
#include "scenes/level_materials.hpp"

#include <array>
#include <utility>

namespace salvo {

namespace {

struct Surface {
    std::string_view name;
    Color color;
};

// A new surface needs just a row here; names are matched exactly, including case.
constexpr std::array kSurfaces{
    Surface{"sand", {0.76f, 0.62f, 0.40f}},  Surface{"snow", {0.90f, 0.92f, 0.95f}},
    Surface{"tiles", {0.45f, 0.47f, 0.50f}}, Surface{"cover", {0.55f, 0.45f, 0.33f}},
    Surface{"wall", {0.62f, 0.58f, 0.52f}},  Surface{"perimeter", {0.40f, 0.38f, 0.36f}},
    Surface{"train", {0.70f, 0.15f, 0.12f}},
};

}  // namespace

MaterialRef levelMaterial(std::string_view name) {
    MaterialRef m = Material::make(std::string(name), Shader::find("Salvo/Lit"));
    // Set before the search, so a name without a row keeps this grey.
    m->color = Color(0.6f, 0.6f, 0.6f);
    for (const Surface& s : kSurfaces)
        if (s.name == name) m->color = s.color;
    return m;
}

}  // namespace salvo
