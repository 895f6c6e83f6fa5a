#pragma once
// The analytics service: a dependency check shared with remote configuration (0 = available),
// the collection switch and named events without parameters.
#include <functional>
#include <string_view>

namespace salvo {

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    // Checks (and where it can, fixes) what the services need; `done` runs on the service thread.
    virtual void checkAndFixDependencies(std::function<void(int status)> done) = 0;
    virtual void setCollectionEnabled(bool on) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace salvo
