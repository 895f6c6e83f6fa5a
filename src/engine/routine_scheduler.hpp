#pragma once
// Runs routines: resumes each when its wait is over, and ends them with their owner.
#include <cstdint>
#include <vector>

#include "engine/handle.hpp"
#include "engine/routine.hpp"

namespace salvo {

class Time;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait and keeps it if it has not finished.
    RoutineHandle start(Handle owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(Handle owner);
    bool isRunning(RoutineHandle h) const;
    size_t count() const;

    // The frame's pass over every wait but end-of-frame.
    void resumeFrame();
    // The end-of-frame pass.
    void resumeEndOfFrame();

  private:
    struct Entry {
        uint64_t id;
        Handle owner;
        Routine::Handle coro;
        WaitKind kind = WaitKind::None;
        double deadline = 0;
        long suspendedFrame = 0;
        uint64_t childId = 0;
        bool running = false;
        bool dead = false;
    };
    RoutineHandle adopt(Handle owner, Routine::Handle coro);
    void resumePass(bool endOfFrame);
    void resume(size_t index);
    void afterSuspend(size_t index);
    bool ready(const Entry& e, bool endOfFrame) const;
    Entry* findEntry(uint64_t id);
    const Entry* findEntry(uint64_t id) const;
    void kill(Entry& e);
    void compact();

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of resumes; compaction waits until the outermost ends
};

}  // namespace salvo
