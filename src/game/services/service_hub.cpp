#include "game/services/service_hub.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "services/local_ads.hpp"
#include "services/local_analytics.hpp"
#include "services/local_remote_config.hpp"

namespace salvo {

namespace {
// The stand-ins report to the engine's log unless the caller chose another place.
StandInConfig withLog(StandInConfig config) {
    if (!config.log) config.log = [](const std::string& line) { logWarning(line); };
    return config;
}
}  // namespace

// Members are initialized in declaration order, so config_ must stay declared before thread_,
// which reads it. The parameter has been moved from by then; use config_ from here on.
ServiceHub::ServiceHub(Engine& engine, StandInConfig config)
    : engine_(engine), config_(withLog(std::move(config))), thread_(config_.waitForDelivery, config_.log) {
    ads_ = std::make_unique<LocalAdsService>(thread_, config_);
    analytics_ = std::make_unique<LocalAnalytics>(thread_, config_);
    remote_ = std::make_unique<LocalRemoteConfig>(thread_, config_);
    thread_.advance(engine_.time().realtimeSinceStartup());
}

ServiceHub::~ServiceHub() {
    // Tasks hold pointers into the stand-ins: no task may run once they start to go.
    thread_.shutdown();
}

void ServiceHub::install(std::unique_ptr<AdsService> s) {
    // The retired list holds shared_ptr<void>, which still destroys each service correctly because
    // the deleter is fixed while the type is known.
    retired_.push_back(std::shared_ptr<AdsService>(std::move(ads_)));
    ads_ = std::move(s);
}

void ServiceHub::install(std::unique_ptr<AnalyticsService> s) {
    retired_.push_back(std::shared_ptr<AnalyticsService>(std::move(analytics_)));
    analytics_ = std::move(s);
}

void ServiceHub::install(std::unique_ptr<RemoteConfigService> s) {
    retired_.push_back(std::shared_ptr<RemoteConfigService>(std::move(remote_)));
    remote_ = std::move(s);
}

LocalAdsService* ServiceHub::localAds() {
    return dynamic_cast<LocalAdsService*>(ads_.get());
}
LocalAnalytics* ServiceHub::localAnalytics() {
    return dynamic_cast<LocalAnalytics*>(analytics_.get());
}
LocalRemoteConfig* ServiceHub::localRemoteConfig() {
    return dynamic_cast<LocalRemoteConfig*>(remote_.get());
}

void ServiceHub::post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

void ServiceHub::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postMutex_);
        // Taking the batch under the lock and running it outside lets a work item call post itself
        // without deadlock. What it adds waits for the next runPosted.
        batch.swap(posted_);
    }
    for (auto& w : batch) w();
}

void ServiceHub::beforeFrame() {
    // Advancing comes first, so that work posted by a callback delivered here can still run in
    // this frame.
    thread_.advance(engine_.time().realtimeSinceStartup());
    runPosted();
}

}  // namespace salvo
