#pragma once
// Find-or-create singleton bases for long-lived service components. T derives from
// Singleton<T> (or GenericSingletonClass<T>) and names itself with `static constexpr const char*
// kTypeName`, which is also the name of the object Instance() creates.
#include <string>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/engine_local.hpp"
#include "engine/log.hpp"

namespace salvo {

namespace detail {
template <class T, bool kLogCreation>
class SingletonBase : public Component {
  public:
    static inline EngineLocal<Ref<T>> instance;

    static T* Instance() {
        if (!instance) instance = Engine::current().template findFirst<T>();
        if (!instance) {
            SceneObject& o = Engine::current().createObject(T::kTypeName);
            instance = o.template addComponent<T>();
            if constexpr (kLogCreation)
                logInfo(std::string("instance name after creating new object: ") + o.name());
        }
        return instance.get();
    }

    void wake() override {
        T* self = static_cast<T*>(this);
        // A component Instance() registered before its own wake is the instance: it stays.
        if (instance && instance.get() != self) {
            engine().destroy(object());
            return;
        }
        instance = self;
        engine().keepAcrossLoads(object());
    }
};
}  // namespace detail

template <class T>
class Singleton : public detail::SingletonBase<T, false> {};

template <class T>
class GenericSingletonClass : public detail::SingletonBase<T, true> {};

}  // namespace salvo
