/*
 * Runs posted tasks one at a time on an owned thread, ordered by due time and then by posting.
 * post() queues under the mutex, advance() moves the clock and the epoch, and run() sleeps until
 * the earliest entry passes both tests. wake_ tells the worker to look again, while idle_ tells
 * waiters that nothing released is left. Once shutdown() sets stop_, the loop ends and later posts
 * are ignored.
 */
#include "services/service_thread.hpp"

#include <chrono>

namespace salvo {

ServiceThread::ServiceThread(bool waitForDelivery, std::function<void(const std::string&)> log)
    : log_(std::move(log)), waitForDelivery_(waitForDelivery) {
    thread_ = std::thread([this] { run(); });
}

ServiceThread::~ServiceThread() {
    shutdown();
}

void ServiceThread::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stop_ && !thread_.joinable()) return;
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable() && !onServiceThread()) thread_.join();
    std::lock_guard lock(mutex_);
    tasks_.clear();
    idle_.notify_all();
}

void ServiceThread::post(double delaySeconds, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        double d = delaySeconds > 0 ? delaySeconds : 0.0;  // NaN and negatives: no delay
        // The sequence number keeps keys unique, so no task is lost to an equal due time: two
        // posted at clock 2 with delay 0.5 get (2.5, 0) and (2.5, 1).
        tasks_.emplace(std::make_pair(now_ + d, seq_++), Task{epoch_, std::move(task)});
    }
    wake_.notify_all();
}

void ServiceThread::advance(double now) {
    {
        std::lock_guard lock(mutex_);
        if (now > now_) now_ = now;
        // Counts even when the clock stands still, so a zero-delay task posted at epoch 3 is
        // released at epoch 4.
        ++epoch_;
        // Nothing due and nothing running: no need to wake the thread nor wait for it.
        if (!running_ && !releasedLocked()) return;
    }
    wake_.notify_all();
    if (waitForDelivery_ && !waitIdle(2.0)) {
        std::lock_guard lock(mutex_);
        if (!warnedTimeout_) {
            warnedTimeout_ = true;
            if (log_)
                log_("Service stand-in: callbacks still running after 2 s; the frame goes on without them");
        }
    }
}

double ServiceThread::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool ServiceThread::releasedLocked() const {
    if (tasks_.empty()) return false;
    const auto& [key, task] = *tasks_.begin();
    return key.first <= now_ && task.epoch < epoch_;
}

bool ServiceThread::waitIdle(double timeoutSeconds) {
    if (onServiceThread()) return false;  // waiting on ourselves would never end
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return stop_ || (!running_ && !releasedLocked()); });
}

void ServiceThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || releasedLocked(); });
        if (stop_) break;
        std::function<void()> fn = std::move(tasks_.begin()->second.fn);
        tasks_.erase(tasks_.begin());
        // Set before the lock is dropped: the task has already left the map, so without this flag
        // a waiter would see idleness while fn still runs.
        running_ = true;
        lock.unlock();
        fn();
        fn = nullptr;  // captured state dies off the lock too
        lock.lock();
        running_ = false;
        if (!releasedLocked()) idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

}  // namespace salvo
