#include "engine/delayed_calls.hpp"

#include <algorithm>

#include "engine/component.hpp"
#include "engine/time.hpp"

namespace salvo {

void DelayedCalls::schedule(Handle component, std::string operation, float delay, float repeatRate) {
    // A negative delay counts as zero. The sequence number identifies the entry and keeps calls
    // with equal due times in scheduling order.
    entries_.push_back(
        {component, std::move(operation), time_.time() + std::max(0.0f, delay), repeatRate, nextSeq_++});
}

void DelayedCalls::cancel(Handle component, std::string_view operation) {
    for (auto& e : entries_)
        if (e.component == component && e.operation == operation) e.cancelled = true;
}

void DelayedCalls::cancelAll(Handle component) {
    for (auto& e : entries_)
        if (e.component == component) e.cancelled = true;
}

bool DelayedCalls::isScheduled(Handle component, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.component == component && e.operation == operation;
    });
}

void DelayedCalls::run() {
    // Once a frame, from the engine. A run asked for from inside a call does nothing (its calls
    // come next frame), so one set of buffers serves.
    if (running_) return;
    running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    // Collect what is due now; calls scheduled by these calls wait for a later frame.
    due_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled && entries_[i].due <= time_.time() + 1e-6) due_.push_back(i);
    std::sort(due_.begin(), due_.end(), [this](size_t a, size_t b) {
        return entries_[a].due != entries_[b].due ? entries_[a].due < entries_[b].due
                                                  : entries_[a].seq < entries_[b].seq;
    });
    dueSeqs_.clear();
    for (size_t i : due_) dueSeqs_.push_back(entries_[i].seq);
    for (uint64_t seq : dueSeqs_) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [seq](const Entry& e) { return e.seq == seq; });
        if (it == entries_.end() || it->cancelled) continue;
        Handle target = it->component;
        op_ = it->operation;  // a copy: the call may schedule more and move the entries
        if (it->repeatRate > 0) {
            it->due += it->repeatRate;
        } else {
            it->cancelled = true;
        }
        if (Component* c = detail::lookupComponent(target)) {
            c->call(op_);
        } else {
            // The component is gone: drop its calls.
            for (auto& e : entries_)
                if (e.component == target) e.cancelled = true;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace salvo
