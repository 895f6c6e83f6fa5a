#pragma once
// The remote configuration service's local stand-in. A JSON file stands in for the server: one
// object whose values are numbers, strings or booleans. A missing or malformed file, or an
// injected failure, makes the fetch fail (the missing and malformed cases with a log line).
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "services/remote_config_service.hpp"
#include "services/service_thread.hpp"
#include "services/standin_config.hpp"

namespace salvo {

class LocalRemoteConfig : public RemoteConfigService {
  public:
    LocalRemoteConfig(ServiceThread& thread, const StandInConfig& config);

    void setDefaults(std::map<std::string, RemoteDefault> defaults, std::function<void()> done) override;
    void fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) override;
    FetchStatus lastFetchStatus() const override;
    std::string lastFetchFailureReason() const override;
    void activate(std::function<void(bool)> done) override;
    double getDouble(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    bool getBoolean(std::string_view key) const override;

    // Tests and the runner change the server between fetches.
    void setServerFile(std::string path);
    void setFailFetches(bool on);
    int serverReads() const;

  private:
    // The value's text: active, else default, else none.
    std::optional<std::string> lookup(std::string_view key) const;
    bool readServer(std::map<std::string, std::string>& out, std::string& reason);

    ServiceThread& thread_;
    StandInLog log_;
    double latency_;
    mutable std::mutex mutex_;
    std::string path_;
    bool fail_;
    std::map<std::string, std::string, std::less<>> defaults_, active_;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
    FetchStatus status_ = FetchStatus::Pending;
    std::string failureReason_;
    std::optional<double> lastSuccess_;
    int serverReads_ = 0;
};

}  // namespace salvo
