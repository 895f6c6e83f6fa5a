#pragma once
// The thread the local service stand-ins deliver their callbacks on, as outside services do.
//
// Time on this thread is a clock the main loop advances (the engine's unscaled seconds), so a
// latency of 0.5 s means half a second of the run, not of the wall clock. A task posted while the
// clock reads t with delay d becomes due at t + d, but never before the next advance: a task
// posted during a frame cannot land in the middle of that frame. With `waitForDelivery`, advance()
// returns only after every due task has run (a bounded wait), so which frame sees a callback is a
// pure function of the inputs; without it, callbacks race the frame, as with a real service.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace salvo {

class ServiceThread {
  public:
    explicit ServiceThread(bool waitForDelivery = true, std::function<void(const std::string&)> log = {});
    ~ServiceThread();  // stops and joins; tasks not yet run are dropped
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Thread-safe. Runs `task` on the service thread once the clock reaches now + delaySeconds.
    void post(double delaySeconds, std::function<void()> task);
    // Main loop: moves the clock to `now` (never backwards) and releases the tasks due by then.
    void advance(double now);
    // Waits until no released task is left to run; false when `timeoutSeconds` (wall clock) ran out.
    bool waitIdle(double timeoutSeconds = 5.0);
    double now() const;
    bool waitsForDelivery() const { return waitForDelivery_; }
    void setWaitForDelivery(bool on) { waitForDelivery_ = on; }
    // Stops and joins the thread. Safe to call twice.
    void shutdown();
    // True when called from the service thread itself.
    bool onServiceThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    std::function<void(const std::string&)> log_;
    struct Task {
        uint64_t epoch;  // advance count when posted: runs from the next advance on
        std::function<void()> fn;
    };
    // The earliest task is the only one that can be due: a task posted since the last advance
    // is due at the clock or later, after every earlier task due by then.
    bool releasedLocked() const;
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::pair<double, uint64_t>, Task> tasks_;  // by due time, then posting order
    double now_ = 0;
    uint64_t epoch_ = 0;
    uint64_t seq_ = 0;
    bool running_ = false;  // a task is executing
    bool stop_ = false;
    bool waitForDelivery_;
    bool warnedTimeout_ = false;
    std::thread thread_;
};

}  // namespace salvo
