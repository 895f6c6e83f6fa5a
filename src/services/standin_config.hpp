#pragma once
// How the local service stand-ins behave: set by the `salvo play` service flags, and by tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace salvo {

enum class RewardedEnd { Watched, Closed };

// Where the stand-ins report trouble (an unreadable file, a late callback); may be called from the
// service thread. Empty: the report is dropped.
using StandInLog = std::function<void(const std::string&)>;

struct StandInConfig {
    // Callbacks are delivered on the service thread; when set, each frame waits (bounded) until
    // the callbacks due by then have run, so a run stays a pure function of its inputs.
    bool waitForDelivery = true;
    StandInLog log;

    // ---- ads ----
    double adsLatency = 0.5;      // seconds from a load (or initialise) to its result
    double adsFill = 1.0;         // share of loads that fill, 0..1
    double adsShowSeconds = 5.0;  // seconds a shown ad runs before it ends
    RewardedEnd rewardedEnd = RewardedEnd::Watched;
    bool adsDoubleCallbacks = false;  // every callback delivered twice, back to back
    uint64_t adsSeed = 1;             // which loads fill when adsFill is below 1

    // ---- analytics ----
    int analyticsStatus = 0;  // result of the dependency check; 0 = available
    double analyticsLatency = 0.1;
    std::string analyticsFile;  // JSON lines, appended; empty: events stay in memory only

    // ---- remote configuration ----
    std::string remoteConfigFile;  // JSON object standing in for the server; empty: nothing fetched
    double remoteLatency = 0.2;
    bool remoteFail = false;  // every fetch fails
};

}  // namespace salvo
