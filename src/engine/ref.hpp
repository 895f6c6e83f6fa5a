#pragma once
// Weak references to scene objects and components. A Ref reads as absent once its target has
// been destroyed (or was never set); it never dangles. A reference resolves through the engine
// that made its target, so it also reads as absent once that engine is gone.
#include <type_traits>

#include "engine/handle.hpp"

namespace salvo {

class Component;
class SceneObject;

namespace detail {
Component* lookupComponent(Handle h);
SceneObject* lookupObject(Handle h);
}  // namespace detail

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = target->handle();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return detail::lookupObject(handle_);
        } else {
            return static_cast<T*>(detail::lookupComponent(handle_));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_ = {}; }
    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

using ObjectRef = Ref<SceneObject>;

}  // namespace salvo
