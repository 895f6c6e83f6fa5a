#pragma once
// Named delayed calls: run a component's operation by name after a delay in game time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle.hpp"

namespace salvo {

class Time;

class DelayedCalls {
  public:
    explicit DelayedCalls(const Time& time) : time_(time) {}
    void schedule(Handle component, std::string operation, float delay, float repeatRate = -1.0f);
    void cancel(Handle component, std::string_view operation);
    void cancelAll(Handle component);
    bool isScheduled(Handle component, std::string_view operation) const;
    // Calls every due operation, earliest first; operations of destroyed components are dropped.
    void run();

  private:
    struct Entry {
        Handle component;
        std::string operation;
        double due;
        float repeatRate;
        uint64_t seq;
        bool cancelled = false;
    };
    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 0;
    // Reused by run(), so a frame with calls due allocates nothing once warm.
    std::vector<size_t> due_;
    std::vector<uint64_t> dueSeqs_;
    std::string op_;
    bool running_ = false;
};

}  // namespace salvo
