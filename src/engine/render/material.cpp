/*
 * Provides shaders known by name, a process-wide table that numbers property names, and a
 * material's float values. The table only grows, so an id stays valid for the whole run.
 */
#include "engine/render/material.hpp"

#include <unordered_map>
#include <vector>

namespace salvo {

// Each call makes a new object, so equal shaders must be matched by name, not by pointer.
std::shared_ptr<const Shader> Shader::find(std::string_view name) {
    return std::make_shared<const Shader>(Shader{std::string(name)});
}

namespace ShaderProperty {
namespace {
struct Table {
    std::unordered_map<std::string, int> ids;
    // Slot 0 is taken by the empty name, so ids handed out start at 1 and 0 can mean unknown.
    std::vector<std::string> names{""};
};
Table& table() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Table t;
    return t;
}
}  // namespace

int id(std::string_view n) {
    Table& t = table();
    auto it = t.ids.find(std::string(n));
    if (it != t.ids.end()) return it->second;
    int next = static_cast<int>(t.names.size());
    t.names.emplace_back(n);
    t.ids.emplace(std::string(n), next);
    return next;
}

const std::string& name(int i) {
    Table& t = table();
    // Zero, negative and too large ids all fall back to slot 0.
    return i > 0 && i < static_cast<int>(t.names.size()) ? t.names[i] : t.names[0];
}
}  // namespace ShaderProperty

void Material::setFloat(std::string_view property, float value) {
    // The map's transparent comparison accepts the view directly; a string is built only when a
    // property is first set.
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::getFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::hasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

}  // namespace salvo
