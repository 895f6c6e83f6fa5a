#pragma once
// The ads settings asset ("ScriptableObject/Ads_Settings"). Besides the real units it carries the
// ads service's published test units: with isTestAds every ad uses those instead.
#include <memory>
#include <string>
#include <string_view>

namespace salvo {

struct Ads_Settings {
    bool isTestAds = false;
    std::string appID;  // read by the service's own set-up, not by the game
    std::string bannerAdID;
    int bannerAdPosition = 0;  // not read: the banner is always at the top
    std::string videoInterstitialAdID;
    std::string nonVideoInterstitialAdID;
    std::string rewardedAdID;
    // The service's test units; both interstitials share one.
    std::string testBannerAdID;
    std::string testInterstitialAdID;
    std::string testRewardedAdID;

    static constexpr const char* kResourcePath = "ScriptableObject/Ads_Settings";
};

// Loads the asset; nothing, with a log line, when it is missing or not a JSON object. A missing or
// mistyped field keeps its default and an unknown one is ignored, each with a log line naming it.
std::shared_ptr<const Ads_Settings> loadAdsSettings(
    std::string_view resourcePath = Ads_Settings::kResourcePath);

}  // namespace salvo
