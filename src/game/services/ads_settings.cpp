/*
 * Turns the ads settings JSON asset into a shared, read-only Ads_Settings and sorts faults into
 * two kinds. Missing text, malformed JSON or a root that is not an object ends the load with a
 * null pointer. Past that point a fault costs one log line and the settings object is still
 * returned, so callers need to test the pointer but may also meet empty unit names.
 */
#include "game/services/ads_settings.hpp"

#include "engine/log.hpp"
#include "engine/system/resources.hpp"
#include "json/reader.hpp"

namespace salvo {

std::shared_ptr<const Ads_Settings> loadAdsSettings(std::string_view resourcePath) {
    auto text = Resources::loadText(resourcePath);
    if (!text) return nullptr;
    auto warn = [](const json::Error& e, const char* outcome) {
        logWarning("Ads settings " + e.text() + outcome);
    };
    json::Parsed parsed = json::parse(*text, resourcePath);
    if (auto e = json::check(parsed, [](const json::Node& n) { n.expectObject(); })) {
        warn(*e, "; no settings are loaded");
        return nullptr;
    }
    json::Node n = parsed.root();
    // Each field on its own: a fault in one keeps that field's default and reads the rest.
    auto keep = [&](auto read) {
        if (auto e = json::attempt(resourcePath, read)) warn(*e, "; it keeps its default");
    };
    auto s = std::make_shared<Ads_Settings>();
    // Looks at key names only. A misspelt "appId" is reported here as unknown, and the read of
    // "appID" below then reports the missing field as well.
    keep([&] {
        n.expectObject({"isTestAds", "appID", "bannerAdID", "bannerAdPosition", "videoInterstitialAdID",
                        "nonVideoInterstitialAdID", "rewardedAdID", "testBannerAdID", "testInterstitialAdID",
                        "testRewardedAdID"});
    });
    keep([&] { s->isTestAds = n.field("isTestAds").boolean(); });
    keep([&] { s->appID = n.field("appID").string(); });
    keep([&] { s->bannerAdID = n.field("bannerAdID").string(); });
    keep([&] { s->bannerAdPosition = n.field("bannerAdPosition").integer(); });
    keep([&] { s->videoInterstitialAdID = n.field("videoInterstitialAdID").string(); });
    keep([&] { s->nonVideoInterstitialAdID = n.field("nonVideoInterstitialAdID").string(); });
    keep([&] { s->rewardedAdID = n.field("rewardedAdID").string(); });
    keep([&] { s->testBannerAdID = n.field("testBannerAdID").string(); });
    keep([&] { s->testInterstitialAdID = n.field("testInterstitialAdID").string(); });
    keep([&] { s->testRewardedAdID = n.field("testRewardedAdID").string(); });
    return s;
}

}  // namespace salvo
