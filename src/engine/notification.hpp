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

template <class... Args>
class SceneEvent {
  public:
    SceneEvent() : calls_(std::make_shared<std::vector<Call>>()) {}

    // A call bound to a component: skipped once that component is destroyed.
    void bind(Component& target, std::function<void(Args...)> fn) {
        calls_->push_back({Ref<Component>(&target), true, std::move(fn)});
    }
    // A call with no target object (code-side listeners).
    void bind(std::function<void(Args...)> fn) { calls_->push_back({{}, false, std::move(fn)}); }
    void clear() { calls_->clear(); }
    size_t listenerCount() const { return calls_->size(); }
    // True when both share one list of calls (copies of the same event).
    bool sharesWith(const SceneEvent& o) const { return calls_ == o.calls_; }

    void invoke(Args... args) const {
        auto snapshot = *calls_;
        for (auto& c : snapshot) {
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
    std::shared_ptr<std::vector<Call>> calls_;
};

template <class... Args>
class Notification {
  public:
    using Token = int;
    Token add(std::function<void(Args...)> fn) {
        int t = next_++;
        listeners_.push_back({t, std::move(fn)});
        return t;
    }
    void remove(Token t) {
        std::erase_if(listeners_, [t](auto& l) { return l.first == t; });
    }
    void clear() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void raise(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [t, fn] : snapshot) {
            // A listener removed by an earlier one in this raise is not called.
            bool live =
                std::any_of(listeners_.begin(), listeners_.end(), [t = t](auto& l) { return l.first == t; });
            if (live) fn(args...);
        }
    }

  private:
    int next_ = 1;
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
};

}  // namespace salvo
