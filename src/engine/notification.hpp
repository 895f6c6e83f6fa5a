#pragma once
// Notifications between components.
//  - SceneEvent: a scene-configured list of bound calls. Copies share one list, so a value record
//    that is copied keeps raising the same listeners.
//  - Notification: a static notification with add and remove.
// Raising either with no listeners does nothing. A listener added while raising is first called
// by the next raise; a Notification listener removed while raising is not called again.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace salvo {

// Both keep their listeners in an immutable list that a change replaces: a raise holds the list
// it started with, so raising allocates nothing and a change during it waits for the next raise.
template <class... Args>
class SceneEvent {
  public:
    SceneEvent() : calls_(std::make_shared<std::shared_ptr<const std::vector<Call>>>(empty())) {}

    // A call bound to a component: skipped once that component is destroyed.
    void bind(Component& target, std::function<void(Args...)> fn) {
        change([&](std::vector<Call>& calls) {
            calls.push_back({Ref<Component>(&target), true, std::move(fn)});
        });
    }
    // A call with no target object (code-side listeners).
    void bind(std::function<void(Args...)> fn) {
        change([&](std::vector<Call>& calls) { calls.push_back({{}, false, std::move(fn)}); });
    }
    void clear() { *calls_ = empty(); }
    size_t listenerCount() const { return (*calls_)->size(); }
    // True when both share one list of calls (copies of the same event).
    bool sharesWith(const SceneEvent& o) const { return calls_ == o.calls_; }

    void invoke(Args... args) const {
        std::shared_ptr<const std::vector<Call>> snapshot = *calls_;
        for (auto& c : *snapshot) {
            if (c.hasTarget && !c.target) continue;
            c.fn(args...);
        }
    }

  private:
    struct Call {
        Ref<Component> target;
        bool hasTarget;
        std::function<void(Args...)> fn;
    };
    static std::shared_ptr<const std::vector<Call>> empty() {
        return std::make_shared<const std::vector<Call>>();
    }
    template <class F>
    void change(F&& f) {
        auto next = std::make_shared<std::vector<Call>>(**calls_);
        f(*next);
        *calls_ = std::move(next);
    }
    // Shared by copies; points at the current list.
    std::shared_ptr<std::shared_ptr<const std::vector<Call>>> calls_;
};

template <class... Args>
class Notification {
  public:
    using Token = int;
    Token add(std::function<void(Args...)> fn) {
        int t = next_++;
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        next->push_back({t, std::move(fn)});
        listeners_ = std::move(next);
        return t;
    }
    void remove(Token t) {
        if (!listeners_ || !hasToken(*listeners_, t)) return;
        auto next = std::make_shared<List>(*listeners_);
        std::erase_if(*next, [t](auto& l) { return l.first == t; });
        listeners_ = std::move(next);
    }
    void clear() { listeners_.reset(); }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }
    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;
        for (auto& [t, fn] : *snapshot) {
            // A listener removed by an earlier one in this raise is not called.
            if (listeners_ == snapshot || (listeners_ && hasToken(*listeners_, t))) fn(args...);
        }
    }

  private:
    using List = std::vector<std::pair<int, std::function<void(Args...)>>>;
    static bool hasToken(const List& l, int t) {
        return std::any_of(l.begin(), l.end(), [t](auto& x) { return x.first == t; });
    }
    int next_ = 1;
    std::shared_ptr<const List> listeners_;
};

}  // namespace salvo
