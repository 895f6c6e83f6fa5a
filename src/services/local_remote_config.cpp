/*
 * Answers typed reads from two text maps, active values first and defaults behind them, and
 * refills the active map from a JSON file in two steps: a fetch parks what it read, and activation
 * moves it into place. Setting defaults, fetching and activating run as tasks on the service
 * thread after the configured latency, so a read made right after such a call still sees the old
 * values. One mutex guards the shared state and is released before a completion runs, so the
 * completion may call back into this object. The tasks capture a bare pointer, so the object must
 * outlive them.
 */
#include "services/local_remote_config.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "json/reader.hpp"

namespace salvo {

namespace {

// Numbers go through the JSON writer so that getDouble can parse them back; a default of 3 is
// held, and read by getString, as "3.0".
std::string textOf(const RemoteDefault& d) {
    if (auto* n = std::get_if<double>(&d)) return nlohmann::json(*n).dump();
    if (auto* b = std::get_if<bool>(&d)) return *b ? "true" : "false";
    return std::get<std::string>(d);
}

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServiceThread& thread, const StandInConfig& config)
    : thread_(thread),
      log_(config.log),
      latency_(config.remoteLatency),
      path_(config.remoteConfigFile),
      fail_(config.remoteFail) {}

void LocalRemoteConfig::setDefaults(std::map<std::string, RemoteDefault> defaults,
                                    std::function<void()> done) {
    thread_.post(latency_, [this, defaults = std::move(defaults), done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            defaults_.clear();
            for (auto& [k, v] : defaults) defaults_[k] = textOf(v);
        }
        if (done) done();
    });
}

// The lock covers only the path copy and the counter, so file reading never blocks the getters.
bool LocalRemoteConfig::readServer(std::map<std::string, std::string>& out, std::string& reason) {
    std::string path;
    {
        std::lock_guard lock(mutex_);
        path = path_;
        ++serverReads_;
    }
    if (path.empty()) return true;  // a server with no values
    std::ifstream in(path);
    if (!in) {
        reason = "server file '" + path + "' cannot be read";
        if (log_) log_("Remote configuration stand-in: " + reason);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json::Parsed parsed = json::parse(text.str(), "");
    std::optional<json::Error> problem = json::check(parsed, [&](const json::Node& n) {
        n.eachField([&](const std::string& key, const json::Node& value) { out[key] = value.scalarText(); });
    });
    if (problem) {
        // Fields are copied as they are visited, so a problem found late could leave a partial
        // map.
        out.clear();
        reason = "server file '" + path + "' is malformed: " + problem->text();
        if (log_) log_("Remote configuration stand-in: " + reason + "; the fetch fails");
        return false;
    }
    return true;
}

void LocalRemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) {
    {
        std::lock_guard lock(mutex_);
        status_ = FetchStatus::Pending;
    }
    thread_.post(latency_, [this, cacheExpirationSeconds, done = std::move(done)] {
        double now = thread_.now();
        bool cached, fail;
        {
            std::lock_guard lock(mutex_);
            // With an expiration of 60 and a success at 100, a fetch at 159 is cached and one at
            // 160 reads again; an expiration of 0 always reads.
            cached =
                lastSuccess_ && cacheExpirationSeconds > 0 && now - *lastSuccess_ < cacheExpirationSeconds;
            fail = fail_;
        }
        bool ok = true;
        std::string reason;
        std::map<std::string, std::string> values;
        if (fail) {
            ok = false;
            reason = "injected failure";
        } else if (!cached) {
            ok = readServer(values, reason);
        }
        {
            std::lock_guard lock(mutex_);
            status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
            failureReason_ = ok ? "" : reason;
            // A cached success keeps the old timestamp, so age counts from the last real read. A
            // failure leaves parked values and timestamp untouched.
            if (ok && !cached) {
                fetched_.emplace(values.begin(), values.end());
                lastSuccess_ = now;
            }
        }
        if (done) done(FetchResult{true, ok});
    });
}

FetchStatus LocalRemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::string LocalRemoteConfig::lastFetchFailureReason() const {
    std::lock_guard lock(mutex_);
    return failureReason_;
}

void LocalRemoteConfig::activate(std::function<void(bool)> done) {
    thread_.post(latency_, [this, done = std::move(done)] {
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (fetched_) {
                changed = *fetched_ != active_;
                active_ = std::move(*fetched_);
                // A moved-from optional still holds a value, so without the reset a second
                // activation would overwrite the active map.
                fetched_.reset();
            }
        }
        if (done) done(changed);
    });
}

std::optional<std::string> LocalRemoteConfig::lookup(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // An active empty string still hides the default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

double LocalRemoteConfig::getDouble(std::string_view key) const {
    auto text = lookup(key);
    if (!text || text->empty()) return 0.0;
    double v = 0;
    const char* b = text->data();
    const char* e = b + text->size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be consumed: "12abc" stops after 12 and throws.
    if (ec != std::errc() || p != e)
        throw RemoteConfigError("the value '" + *text + "' of '" + std::string(key) + "' is not a number");
    return v;
}

std::string LocalRemoteConfig::getString(std::string_view key) const {
    return lookup(key).value_or("");
}

// Ignores case but matches the whole text, so "1" is true while "1.0" throws.
bool LocalRemoteConfig::getBoolean(std::string_view key) const {
    auto text = lookup(key);
    if (!text) return false;
    std::string t = lower(*text);
    if (t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
    if (t.empty() || t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off")
        return false;
    throw RemoteConfigError("the value '" + *text + "' of '" + std::string(key) + "' is not a boolean");
}

void LocalRemoteConfig::setServerFile(std::string path) {
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
}

void LocalRemoteConfig::setFailFetches(bool on) {
    std::lock_guard lock(mutex_);
    fail_ = on;
}

int LocalRemoteConfig::serverReads() const {
    std::lock_guard lock(mutex_);
    return serverReads_;
}

}  // namespace salvo
