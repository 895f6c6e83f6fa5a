/*
 * Keeps analytics events in memory and, if a path is set, appends each one to a file that is
 * opened at the first event. File trouble never loses the copy in memory.
 */
#include "services/local_analytics.hpp"

#include <nlohmann/json.hpp>

namespace salvo {

LocalAnalytics::LocalAnalytics(ServiceThread& thread, const StandInConfig& config)
    : thread_(thread),
      log_(config.log),
      status_(config.analyticsStatus),
      latency_(config.analyticsLatency),
      path_(config.analyticsFile) {}

void LocalAnalytics::checkAndFixDependencies(std::function<void(int)> done) {
    thread_.post(latency_, [status = status_, done = std::move(done)] {
        if (done) done(status);
    });
}

void LocalAnalytics::setCollectionEnabled(bool on) {
    collection_ = on;
}

void LocalAnalytics::logEvent(std::string_view name) {
    // With collection off, an event reaches neither memory, file nor listener.
    if (!collection_) return;
    record(name);
    // record() has released the mutex by now, so the listener may call events() or clearEvents().
    if (listener_) listener_(name);
}

void LocalAnalytics::record(std::string_view name) {
    std::lock_guard lock(mutex_);
    events_.emplace_back(name);
    // After one failure the file is not tried again, so the problem is logged once.
    if (path_.empty() || fileFailed_) return;
    if (!file_.is_open()) {
        file_.open(path_, std::ios::app);
        if (!file_) {
            fileFailed_ = true;
            if (log_)
                log_("Analytics stand-in: cannot open '" + path_ + "' for appending; events stay in memory");
            return;
        }
    }
    nlohmann::json line = {{"event", std::string(name)}, {"time", thread_.now()}};
    // The replace handler substitutes invalid UTF-8 in a name, where the default would throw.
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing per event makes a write error show in the check below.
    file_.flush();
    if (!file_) {
        fileFailed_ = true;
        if (log_) log_("Analytics stand-in: writing to '" + path_ + "' failed; events stay in memory");
    }
}

std::vector<std::string> LocalAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void LocalAnalytics::clearEvents() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace salvo
