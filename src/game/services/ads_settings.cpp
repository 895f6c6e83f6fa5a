/*
 * Turns a JSON text resource into a shared, read-only settings object. A document that isn't a
 * JSON object ends the load with a null pointer, so callers have to test the result. Otherwise the
 * fields pass one by one through a typed helper that either overwrites the struct's default or
 * logs and leaves it, so one bad field does not cost the others.
 */
#include "game/services/ads_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/system/resources.hpp"

namespace salvo {

namespace {

// The destination's type picks the JSON test at compile time, and kinds are not converted: 1 for
// isTestAds is refused and leaves false, and 2.0 for bannerAdPosition is refused because it is
// stored as a float.
template <class T>
void read(const nlohmann::json& doc, const char* name, T& field, std::string_view path) {
    auto it = doc.find(name);
    bool ok = it != doc.end();
    if (ok) {
        if constexpr (std::is_same_v<T, bool>)
            ok = it->is_boolean();
        else if constexpr (std::is_same_v<T, int>)
            ok = it->is_number_integer();
        else
            ok = it->is_string();
    }
    if (!ok) {
        logWarning("Ads settings '" + std::string(path) + "': field '" + name +
                   (it == doc.end() ? "' is missing" : "' has the wrong type") + "; it keeps its default");
        return;
    }
    field = it->get<T>();
}

}  // namespace

std::shared_ptr<const Ads_Settings> loadAdsSettings(std::string_view resourcePath) {
    auto text = Resources::loadText(resourcePath);
    if (!text) return nullptr;
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    auto doc = std::make_optional(nlohmann::json::parse(*text, nullptr, false));
    if (doc->is_discarded() || !doc->is_object()) {
        logWarning("Ads settings '" + std::string(resourcePath) + "' is not a JSON object of fields");
        return nullptr;
    }
    auto s = std::make_shared<Ads_Settings>();
    read(*doc, "isTestAds", s->isTestAds, resourcePath);
    read(*doc, "appID", s->appID, resourcePath);
    read(*doc, "bannerAdID", s->bannerAdID, resourcePath);
    read(*doc, "bannerAdPosition", s->bannerAdPosition, resourcePath);
    read(*doc, "videoInterstitialAdID", s->videoInterstitialAdID, resourcePath);
    read(*doc, "nonVideoInterstitialAdID", s->nonVideoInterstitialAdID, resourcePath);
    read(*doc, "rewardedAdID", s->rewardedAdID, resourcePath);
    read(*doc, "testBannerAdID", s->testBannerAdID, resourcePath);
    read(*doc, "testInterstitialAdID", s->testInterstitialAdID, resourcePath);
    read(*doc, "testRewardedAdID", s->testRewardedAdID, resourcePath);
    return s;
}

}  // namespace salvo
