#pragma once
// The engine's adapter for the outside services of a run: engine.subsystem<ServiceHub>(config). Holds the
// ads, analytics and remote configuration services (the local stand-ins unless others are installed), drives
// the stand-ins' service-thread clock from the engine's unscaled time, and runs work handed to the main loop
// (post) at the start of each frame, after the callbacks due by then have been delivered.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/subsystem.hpp"
#include "services/ads_service.hpp"
#include "services/analytics_service.hpp"
#include "services/remote_config_service.hpp"
#include "services/service_thread.hpp"
#include "services/standin_config.hpp"

namespace salvo {

class Engine;
class LocalAdsService;
class LocalAnalytics;
class LocalRemoteConfig;

class ServiceHub : public Subsystem {
  public:
    explicit ServiceHub(Engine& engine, StandInConfig config = {});
    ~ServiceHub() override;  // joins the service thread before any service goes

    AdsService& ads() { return *ads_; }
    AnalyticsService& analytics() { return *analytics_; }
    RemoteConfigService& remoteConfig() { return *remote_; }
    // A real SDK replaces a stand-in here, best before the game first uses it. The replaced
    // service lives on until the hub goes, since work it queued may still be running.
    void install(std::unique_ptr<AdsService> s);
    void install(std::unique_ptr<AnalyticsService> s);
    void install(std::unique_ptr<RemoteConfigService> s);

    // The stand-ins, or nullptr once another service has been installed.
    LocalAdsService* localAds();
    LocalAnalytics* localAnalytics();
    LocalRemoteConfig* localRemoteConfig();

    ServiceThread& thread() { return thread_; }
    const StandInConfig& config() const { return config_; }

    // Thread-safe: runs `work` on the main loop at the start of the next frame.
    void post(std::function<void()> work);
    // Runs what has been posted so far (the frame does this itself).
    void runPosted();

    void beforeFrame() override;

  private:
    Engine& engine_;
    StandInConfig config_;
    ServiceThread thread_;
    std::unique_ptr<AdsService> ads_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<RemoteConfigService> remote_;
    std::vector<std::shared_ptr<void>> retired_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace salvo
