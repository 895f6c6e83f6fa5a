#pragma once
// The analytics service's local stand-in. The dependency check answers on the service thread with
// the configured status. Events go to memory and, when a file is configured, are appended to it
// as JSON lines: {"event":"LevelStarted3","time":12.5} (time: seconds of the run).
#include <atomic>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "services/analytics_service.hpp"
#include "services/service_thread.hpp"
#include "services/standin_config.hpp"

namespace salvo {

class LocalAnalytics : public AnalyticsService {
  public:
    LocalAnalytics(ServiceThread& thread, const StandInConfig& config);

    void checkAndFixDependencies(std::function<void(int status)> done) override;
    void setCollectionEnabled(bool on) override;
    void logEvent(std::string_view name) override;

    bool collectionEnabled() const { return collection_; }
    // Every event recorded while collection was on, in order.
    std::vector<std::string> events() const;
    void clearEvents();
    // Called on the logging thread with each recorded event, after it is recorded. Set it before
    // the game logs anything; it is not guarded against a change while an event is logged.
    void setListener(std::function<void(std::string_view name)> listener) { listener_ = std::move(listener); }

  private:
    void record(std::string_view name);

    ServiceThread& thread_;
    StandInLog log_;
    int status_;
    double latency_;
    std::string path_;
    std::atomic<bool> collection_{true};
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::function<void(std::string_view)> listener_;
    std::ofstream file_;
    bool fileFailed_ = false;
};

}  // namespace salvo
