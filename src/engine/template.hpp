#pragma once
// A template: a builder that makes a fresh object tree with its components and authored values.
// Every instantiation calls the builder again, so copies never share mutable state.
#include <functional>
#include <string>

namespace salvo {

class Engine;
class SceneObject;

struct Template {
    std::string name;
    std::function<SceneObject&(Engine&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace salvo
