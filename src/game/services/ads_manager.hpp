#pragma once
// The ads, analytics and remote configuration component: a singleton found or created through
// Instance() and kept across scene loads.
//
// Threads: the ads service calls the five Handle.../AdClosed... callbacks on its own thread. They
// only set the atomic flags below; loading, the reward and the canvas happen in frameStep on the
// main loop. The analytics and remote configuration completions are handed to the main loop too
// (ServiceHub::post), so the remote entries' `value` fields are only ever written there and a
// reader sees them change between frames, never during one.
//
// A reward reaches the scene through the seams of game/services/reward_seams.hpp.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.hpp"
#include "game/progress/singleton.hpp"
#include "game/services/ads_settings.hpp"
#include "game/services/remote_values.hpp"
#include "services/ads_service.hpp"
#include "services/remote_config_service.hpp"

namespace salvo {

class ServiceHub;

class AdsManager : public Singleton<AdsManager> {
  public:
    static constexpr const char* kTypeName = "AdsManager";
    static constexpr int kRewardCoins = 1000;

    int _dependencyStatus = 7;  // 0: analytics and remote values available
    std::shared_ptr<const Ads_Settings> adsSettings;
    std::shared_ptr<BannerView> _bannerView;
    AdRequest BannerAdRequest;
    std::atomic<bool> isBannerLoaded{false};
    std::shared_ptr<InterstitialAd> _videoInterstitial;
    AdRequest VideoInterstitialAdRequest;
    std::atomic<bool> isRequestVideoInterstitialAd{false};
    std::shared_ptr<InterstitialAd> _nonVideoInterstitial;
    AdRequest NonVideoInterstitialAdRequest;
    std::atomic<bool> isRequestNonVideoInterstitialAd{false};
    std::atomic<bool> isCloseNonVideoInterstitial{false};
    std::shared_ptr<RewardedAd> _rewardedAd;
    AdRequest RewardedAdRequest;
    std::atomic<bool> isRequestRewardedAd{false};
    std::atomic<bool> isRewardGranted{false};
    std::atomic<bool> isRewardedVideoCompleted{false};
    std::atomic<bool> isRewardedVideoSkipped{false};
    // Set when a rewarded video is shown, spent by the grant: a late duplicate of an earned and
    // closed pair, in any order, cannot pay a second time for one showing.
    std::atomic<bool> isRewardedShowingOpen{false};
    std::vector<FloatValues> _FloatValues;
    std::vector<StringValues> _StringValues;
    std::vector<BoleanValues> _BoleanValues;
    ObjectRef _Canvas;  // shown once the banner has loaded
    bool SplashAd = false;

    void start() override;
    void frameStep() override;
    void onDestroy() override;

    // ---- called by other components through Instance() ----
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestInterstitial_NonVideo();
    void ShowNonVideo_Interstitial();
    bool isNonVideo_InterstitialLoaded() const;
    void RequestInterstitial_Video();
    void ShowVideo_Interstitial();
    bool isVideo_InterstitialLoaded() const;
    void RequestRewardedAd();
    bool IsRewardedVideoLoaded() const;
    void ShowRewadedAd();
    void LogEvent(const std::string& _logevent);
    // The first boolean entry's value; false, with a log line, when there is none.
    bool CanShowAd() const;
    static bool _isArrayNullOrEmpty(const std::vector<StringValues>* array);
    static bool _isArrayNullOrEmpty(const std::vector<FloatValues>* array);
    static bool _isArrayNullOrEmpty(const std::vector<BoleanValues>* array);

    // ---- ads service callbacks: any thread, flags only ----
    void HandleOnAdLoaded();
    void AdClosedNonVideo_Interstitial();
    void AdClosedVideo_Interstitial();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    // ---- remote configuration, on the main loop ----
    void FetchDataAsync();
    void FetchComplete(FetchResult task);
    void getData();

    void onRewardedVideoCompleted();
    void onRewardedVideoSkipped() {}

  private:
    ServiceHub& hub() const;
    void createAdObjects();
    void dependencyCheckDone(int status);
};

}  // namespace salvo
