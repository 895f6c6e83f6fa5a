#pragma once
// Shaders, shader property ids and materials with named float properties.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/color.hpp"

namespace salvo {

// Headless a shader is only its name; Shader::find never fails, so content naming a shader the
// build lacks still runs (and shows up, by name, in the render records).
struct Shader {
    std::string name;
    static std::shared_ptr<const Shader> find(std::string_view name);
};
using ShaderRef = std::shared_ptr<const Shader>;

// Process-wide ids for shader property names: the same name always gives the same id.
namespace ShaderProperty {
int id(std::string_view name);
// The name of an id, or "" for an unknown one.
const std::string& name(int id);
}  // namespace ShaderProperty

class Material {
  public:
    Material() = default;
    explicit Material(std::string name, ShaderRef shader = nullptr)
        : name(std::move(name)), shader(std::move(shader)) {}
    static std::shared_ptr<Material> make(std::string name, ShaderRef shader = nullptr) {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }

    std::string name;
    ShaderRef shader;
    Color color;

    void setFloat(std::string_view property, float value);
    // 0 for a property that was never set, like an unset shader property.
    float getFloat(std::string_view property) const;
    bool hasProperty(std::string_view property) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  private:
    std::map<std::string, float, std::less<>> floats_;
};
using MaterialRef = std::shared_ptr<Material>;

}  // namespace salvo
