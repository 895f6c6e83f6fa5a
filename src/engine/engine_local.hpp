#pragma once
// Per-engine state behind a static name.
//
// A class that needs a static name for run state (its live instance, a hook another module
// installs, a value shared between components) declares it as an EngineLocal:
//     static inline EngineLocal<Ref<GameManager>> instance;
//     static inline EngineLocal<void (*)()> painSound;
//     static inline EngineLocal<float> screenWidth{1920.0f};  // the value each engine starts with
// The static itself holds nothing. Every read and write goes to a slot in the current engine
// (Engine::locals()), so the value starts empty with each engine and ends with it: one run never
// sees another's hooks, and tests need no reset (a fixture sets what it needs after making its
// engine). Outside any engine a slot reads as its empty value and writes go nowhere.
// New components follow this pattern; plain static mutable members are not used.
//
// LiveLink<I> is the same idea for a kit-owned interface that one game component implements:
// the component registers itself, and the kit finds it while that component lives.
#include <concepts>
#include <utility>

#include "engine/engine.hpp"

namespace salvo {

template <class V>
class EngineLocal {
  public:
    EngineLocal() = default;
    explicit EngineLocal(V initial) : initial_(std::move(initial)) {}
    EngineLocal(const EngineLocal&) = delete;
    EngineLocal& operator=(const EngineLocal&) = delete;

    V& value() const {
        if (Engine::hasCurrent()) return Engine::current().locals().template slot<V>(this, initial_);
        thread_local V none{};
        none = initial_;
        return none;
    }
    operator V&() const { return value(); }

    template <class U>
    requires std::assignable_from<V&, U&&>
    const EngineLocal& operator=(U&& v) const {
        value() = std::forward<U>(v);
        return *this;
    }
    explicit operator bool() const requires std::constructible_from<bool, const V&> {
        return static_cast<bool>(value());
    }
    template <class U>
    bool operator==(const U& other) const requires requires(const V& v) {
        v == other;
    }
    { return value() == other; }
    // Reference-like values (Ref<T>): reach the target directly.
    auto get() const requires requires(const V& v) { v.get(); }
    { return value().get(); }
    auto operator->() const requires requires(const V& v) { v.get(); }
    { return value().get(); }
    auto& operator*() const requires requires(const V& v) { v.get(); }
    { return *value().get(); }
    void reset() const requires requires(V& v) { v.reset(); }
    { value().reset(); }
    // Hooks: call the installed function.
    template <class... A>
    decltype(auto) operator()(A&&... args) const requires std::invocable<V&, A...> {
        return value()(std::forward<A>(args)...);
    }

  private:
    const V initial_{};
};

// The live implementer of interface I. `self` is the implementing component; the link reads as
// absent once it is destroyed. Kit interfaces derive from LiveLink<Interface>.
template <class I>
class LiveLink {
  public:
    static I* current() {
        const Entry& e = entry.value();
        return e.owner ? e.impl : nullptr;
    }
    static void registerLink(Component& self, I& impl) { entry = Entry{Ref<Component>(&self), &impl}; }

  private:
    struct Entry {
        Ref<Component> owner;
        I* impl = nullptr;
    };
    static inline EngineLocal<Entry> entry;
};

}  // namespace salvo
