#pragma once
// The remote configuration service: defaults, fetch with cache expiration, activation and typed
// values by name. Completions run on the service thread. Values are held as text, as the server
// sends them; a typed read of a value that does not convert throws RemoteConfigError. A key that
// is neither fetched nor a default reads as 0, "" or false.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace salvo {

enum class FetchStatus { Success, Failure, Pending };

struct FetchResult {
    bool completed = true;  // the task ran to an end (also when the fetch failed)
    bool succeeded = false;
};

class RemoteConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using RemoteDefault = std::variant<double, std::string, bool>;

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    virtual void setDefaults(std::map<std::string, RemoteDefault> defaults, std::function<void()> done) = 0;
    // Fetches from the server unless the last successful fetch is younger than the expiration.
    virtual void fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    virtual std::string lastFetchFailureReason() const = 0;
    // Makes the fetched values the active ones; `done(true)` when that changed anything.
    virtual void activate(std::function<void(bool)> done) = 0;
    virtual double getDouble(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual bool getBoolean(std::string_view key) const = 0;
};

}  // namespace salvo
