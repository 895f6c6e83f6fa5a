#pragma once
// The live components of one type, listed as they wake, so the game and its tools find them
// without scanning the scene: `engine.subsystem<Registry<T>>()`. A component joins with `add`
// (from its wake) and leaves by being destroyed; walks skip components being destroyed.
// `Tag` names a list of its own, for components of several types that share an interface
// (`Registry<Component, TimedPickup>`).
#include <algorithm>
#include <vector>

#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace salvo {

class Engine;

template <class T, class Tag = T>
class Registry : public Subsystem {
  public:
    explicit Registry(Engine&) {}
    void add(T& c) { entries_.emplace_back(&c); }

    // Calls `f(T&)` on each listed component that is alive and not being destroyed, in the order
    // they joined. `f` may create or destroy anything: a component that joins during the walk is
    // not visited, one destroyed during it is skipped.
    template <class F>
    void forEach(F&& f) {
        if (walking_ == 0) std::erase_if(entries_, [](const Ref<T>& r) { return !r; });
        ++walking_;
        for (size_t i = 0, n = entries_.size(); i < n; ++i)
            if (T* c = entries_[i].get(); c && !c->isDestroyPending()) f(*c);
        --walking_;
    }
    // The first listed component for which `pred(T&)` holds, or null.
    template <class P>
    T* find(P&& pred) {
        T* found = nullptr;
        forEach([&](T& c) {
            if (!found && pred(c)) found = &c;
        });
        return found;
    }

  private:
    std::vector<Ref<T>> entries_;
    int walking_ = 0;
};

}  // namespace salvo
