#pragma once
// The ads service's local stand-in: ads load after a latency and fill as configured, a shown ad
// runs for a while and then ends (a rewarded video watched or closed early), and every callback
// arrives on the service thread, twice when configured, as real SDKs are known to do.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "services/ads_service.hpp"
#include "services/service_thread.hpp"
#include "services/standin_config.hpp"

namespace salvo {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

class LocalAdsService : public AdsService {
  public:
    LocalAdsService(ServiceThread& thread, const StandInConfig& config);

    void initialize(std::function<void()> done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;

    // Behaviour applies to loads and shows made from now on.
    StandInConfig& config() { return config_; }

    // What the service saw for one unit identifier (every handle of that unit); any thread.
    struct UnitStats {
        int loads = 0;
        int fills = 0;
        int shows = 0;         // shows that started an ad
        int ignoredShows = 0;  // shows while nothing was loaded
        int earned = 0;        // earned-reward callbacks delivered
        int closes = 0;        // closed callbacks delivered
        int initialized = 0;   // initialise completions (unit "")
    };
    UnitStats stats(const std::string& unitId) const;

    struct Unit;  // shared with the service thread

  private:
    friend class LocalBanner;
    friend class LocalInterstitial;
    friend class LocalRewarded;
    void load(const std::shared_ptr<Unit>& unit);
    void show(const std::shared_ptr<Unit>& unit);
    int deliveries() const { return config_.adsDoubleCallbacks ? 2 : 1; }

    ServiceThread& thread_;
    StandInConfig config_;
    std::mutex randomMutex_;
    std::mt19937_64 fillRandom_;  // its raw sequence is the same on every platform
    struct Stats {
        std::mutex mutex;
        std::map<std::string, UnitStats> units;
        template <class F>
        void update(const std::string& unitId, F f) {
            std::lock_guard lock(mutex);
            f(units[unitId]);
        }
    };
    std::shared_ptr<Stats> stats_ = std::make_shared<Stats>();
};

}  // namespace salvo
