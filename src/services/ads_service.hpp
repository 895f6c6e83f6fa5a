#pragma once
// The ads service as the game sees it. An outside SDK delivers its callbacks on its own thread:
// listeners must only record what happened (for example set an atomic flag) and act later on the
// main loop. A handle's listeners are never called after destroy() has returned.
#include <functional>
#include <memory>
#include <string>

namespace salvo {

// A default ad request (no targeting).
struct AdRequest {};

enum class AdPosition { Top, Bottom };
enum class AdSize { Banner };

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual const std::string& unitId() const = 0;
    virtual AdPosition position() const = 0;
    virtual void onAdLoaded(std::function<void()> listener) = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& unitId() const = 0;
    virtual void onAdClosed(std::function<void()> listener) = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the ad when it is loaded; a show while nothing is loaded does nothing.
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual const std::string& unitId() const = 0;
    virtual void onUserEarnedReward(std::function<void()> listener) = 0;
    virtual void onAdClosed(std::function<void()> listener) = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class AdsService {
  public:
    virtual ~AdsService() = default;
    // `done` runs on the service thread.
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
};

}  // namespace salvo
