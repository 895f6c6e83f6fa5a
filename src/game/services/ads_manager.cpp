/*
 * Loads and shows the ads, pays the reward for a watched video, and fills the remote entries. Ad
 * callbacks raise atomic flags, and the next frame step takes them and does the work on the main
 * loop. The remote side is a chain started once: dependency check, defaults, fetch, activation,
 * then reading the values. Each link is posted to the main loop and looks the component up again
 * through its Ref, so the chain stops if the component is gone. Without settings there are no ad
 * handles, and the ad operations do nothing.
 */
#include "game/services/ads_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/progress/stored_progress.hpp"
#include "game/services/reward_seams.hpp"
#include "game/services/service_hub.hpp"

namespace salvo {

ServiceHub& AdsManager::hub() const {
    return engine().subsystem<ServiceHub>();
}

void AdsManager::start() {
    // The flags are cleared before the ad handles exist, so no callback registered below can have
    // its flag wiped here.
    isBannerLoaded = false;
    isRequestNonVideoInterstitialAd = false;
    isCloseNonVideoInterstitial = false;
    isRequestVideoInterstitialAd = false;
    isRequestRewardedAd = false;
    isRewardGranted = false;
    isRewardedVideoCompleted = false;
    isRewardedVideoSkipped = false;
    // Settings assigned beforehand are kept; the resource is loaded only when there are none.
    if (!adsSettings) adsSettings = loadAdsSettings(Ads_Settings::kResourcePath);
    hub().ads().initialize([] {});
    createAdObjects();
    // Goes through the flag like a reload after a close, so the first load happens in the next
    // frame step.
    isRequestNonVideoInterstitialAd = true;

    ServiceHub* h = &hub();
    Ref<AdsManager> self(this);
    hub().analytics().checkAndFixDependencies([h, self](int status) {
        // The completion only posts; the Ref is resolved inside the posted step, on the main loop,
        // where the component can be used.
        h->post([self, status] {
            if (AdsManager* m = self.get()) m->dependencyCheckDone(status);
        });
    });
}

void AdsManager::createAdObjects() {
    if (!adsSettings) {
        logWarning("AdsManager: no ads settings at '" + std::string(Ads_Settings::kResourcePath) +
                   "'; no ads this run");
        return;
    }
    const Ads_Settings& s = *adsSettings;
    // One switch picks all the ids. In test mode both interstitials use the same test id but
    // remain separate handles with their own close callbacks.
    bool test = s.isTestAds;
    AdsService& ads = hub().ads();
    // Callbacks come from the service thread; the handles stop calling them when destroyed.
    _bannerView = ads.createBanner(test ? s.testBannerAdID : s.bannerAdID, AdSize::Banner, AdPosition::Top);
    _bannerView->onAdLoaded([this] { HandleOnAdLoaded(); });
    BannerAdRequest = AdRequest{};

    _nonVideoInterstitial =
        ads.createInterstitial(test ? s.testInterstitialAdID : s.nonVideoInterstitialAdID);
    _nonVideoInterstitial->onAdClosed([this] { AdClosedNonVideo_Interstitial(); });
    NonVideoInterstitialAdRequest = AdRequest{};

    _videoInterstitial = ads.createInterstitial(test ? s.testInterstitialAdID : s.videoInterstitialAdID);
    _videoInterstitial->onAdClosed([this] { AdClosedVideo_Interstitial(); });
    VideoInterstitialAdRequest = AdRequest{};

    _rewardedAd = ads.createRewarded(test ? s.testRewardedAdID : s.rewardedAdID);
    _rewardedAd->onUserEarnedReward([this] { HandleUserEarnedReward(); });
    _rewardedAd->onAdClosed([this] { HandleRewardedAdClosed(); });
    RewardedAdRequest = AdRequest{};
}

// Each handle is tested because none exists when the settings were missing. The handlers capture a
// bare this, so every handle must be destroyed before the component's memory goes.
void AdsManager::onDestroy() {
    // destroy() waits for a callback in flight, so none touches this component afterwards.
    if (_bannerView) _bannerView->destroy();
    if (_nonVideoInterstitial) _nonVideoInterstitial->destroy();
    if (_videoInterstitial) _videoInterstitial->destroy();
    if (_rewardedAd) _rewardedAd->destroy();
}

// Each exchange reads and clears its flag in one step. With a separate read and store, a callback
// raising the flag in between would be lost. Several requests raised before one frame collapse
// into a single load.
void AdsManager::frameStep() {
    if (isBannerLoaded.exchange(false)) {
        if (SceneObject* canvas = _Canvas.get()) canvas->setActive(true);
    }
    if (isRequestVideoInterstitialAd.exchange(false)) RequestInterstitial_Video();
    if (isRequestNonVideoInterstitialAd.exchange(false)) RequestInterstitial_NonVideo();
    if (isRequestRewardedAd.exchange(false)) RequestRewardedAd();
    if (isRewardGranted.exchange(false)) onRewardedVideoCompleted();
    if (isRewardedVideoSkipped.exchange(false)) onRewardedVideoSkipped();
    isCloseNonVideoInterstitial = false;
}

// ---------------------------------------------------------------- operations

void AdsManager::RequestBanner() {
    if (_bannerView) _bannerView->loadAd(BannerAdRequest);
}

void AdsManager::ShowBanner() {
    if (_bannerView) _bannerView->show();
}

void AdsManager::HideBanner() {
    if (SceneObject* canvas = _Canvas.get()) canvas->setActive(false);
    if (_bannerView) _bannerView->hide();
}

void AdsManager::RequestInterstitial_NonVideo() {
    if (_nonVideoInterstitial) _nonVideoInterstitial->loadAd(NonVideoInterstitialAdRequest);
}

void AdsManager::ShowNonVideo_Interstitial() {
    if (_nonVideoInterstitial) _nonVideoInterstitial->show();
}

// Answers false when the handle was not created, so callers need no separate check for ads being
// unavailable.
bool AdsManager::isNonVideo_InterstitialLoaded() const {
    return _nonVideoInterstitial && _nonVideoInterstitial->isLoaded();
}

void AdsManager::RequestInterstitial_Video() {
    if (_videoInterstitial) _videoInterstitial->loadAd(VideoInterstitialAdRequest);
}

void AdsManager::ShowVideo_Interstitial() {
    if (_videoInterstitial) _videoInterstitial->show();
}

bool AdsManager::isVideo_InterstitialLoaded() const {
    return _videoInterstitial && _videoInterstitial->isLoaded();
}

void AdsManager::RequestRewardedAd() {
    if (_rewardedAd) _rewardedAd->loadAd(RewardedAdRequest);
}

bool AdsManager::IsRewardedVideoLoaded() const {
    return _rewardedAd && _rewardedAd->isLoaded();
}

void AdsManager::ShowRewadedAd() {
    if (!_rewardedAd) return;
    // An earned callback left over from an earlier showing (a late duplicate) must not pay for this one.
    isRewardedVideoCompleted = false;
    // Set before show(), so a close delivered at once already finds the showing open.
    isRewardedShowingOpen = true;
    _rewardedAd->show();
}

// Events sent before the dependency check has reported 0 are dropped, not queued; the status
// starts at 7.
void AdsManager::LogEvent(const std::string& _logevent) {
    if (_dependencyStatus != 0) return;
    hub().analytics().logEvent(_logevent);
}

bool AdsManager::CanShowAd() const {
    if (_BoleanValues.empty()) {
        logWarning("AdsManager: CanShowAd has no boolean remote entry to read; answering false");
        return false;
    }
    return _BoleanValues.front().value;
}

// The three overloads treat a null pointer and an empty list alike.
bool AdsManager::_isArrayNullOrEmpty(const std::vector<StringValues>* a) {
    return !a || a->empty();
}
bool AdsManager::_isArrayNullOrEmpty(const std::vector<FloatValues>* a) {
    return !a || a->empty();
}
bool AdsManager::_isArrayNullOrEmpty(const std::vector<BoleanValues>* a) {
    return !a || a->empty();
}

// ---------------------------------------------------------------- callbacks

void AdsManager::HandleOnAdLoaded() {
    isBannerLoaded = true;
}

// Closing one interstitial asks for the next, so a replacement starts loading on the following
// frame step.
void AdsManager::AdClosedNonVideo_Interstitial() {
    isRequestNonVideoInterstitialAd = true;
    isCloseNonVideoInterstitial = true;
}

void AdsManager::AdClosedVideo_Interstitial() {
    isRequestVideoInterstitialAd = true;
}

void AdsManager::HandleUserEarnedReward() {
    isRewardedVideoCompleted = true;
}

// A grant needs both an earned reward and an open showing. Earned then closed grants once and ends
// the showing; if the same pair arrives again, the earned flag is spent but the showing is no
// longer open, so nothing more is paid. A close without an earned reward counts as skipped.
void AdsManager::HandleRewardedAdClosed() {
    isRequestRewardedAd = true;
    // Exchanges: of two closes delivered at once, only one can turn the earned reward into a grant,
    // and only once per showing.
    if (isRewardedVideoCompleted.exchange(false)) {
        if (isRewardedShowingOpen.exchange(false)) isRewardGranted = true;
    } else {
        isRewardedVideoSkipped = true;
    }
}

// ---------------------------------------------------------------- reward

void AdsManager::onRewardedVideoCompleted() {
    Engine& e = engine();
    if (e.activeSceneName() != kMenuSceneName) {
        if (auto* mission = RewardedVideoReceiver::current())
            mission->RewardedVideoCompleted();
        else
            logWarning("AdsManager: a rewarded video was watched but no mission controller is in the scene");
        return;
    }
    // The coins are stored before the menu is told, so a display that reads the balance finds the
    // new total.
    progress::addCoins(e.prefs(), kRewardCoins);
    if (auto* animator = CoinsAddPanelShower::current()) animator->ShowCoinsAddPanel(true);
    if (auto* menu = CoinsUpdater::current()) menu->UpdateCoins();
}

// ---------------------------------------------------------------- analytics and remote values

void AdsManager::dependencyCheckDone(int status) {
    _dependencyStatus = status;
    if (status != 0) return;
    ServiceHub& h = hub();
    h.analytics().setCollectionEnabled(true);
    // All three lists share one map keyed by name, so a name used twice keeps the later default,
    // with booleans written last.
    std::map<std::string, RemoteDefault> defaults;
    for (const FloatValues& f : _FloatValues) defaults[f.Name] = static_cast<double>(f.defaultValue);
    for (const StringValues& s : _StringValues) defaults[s.Name] = s.defaultValue;
    for (const BoleanValues& b : _BoleanValues) defaults[b.Name] = b.defaultValue;
    ServiceHub* hp = &h;
    Ref<AdsManager> self(this);
    // The fetch starts from the completion, so the defaults are in place before it.
    h.remoteConfig().setDefaults(std::move(defaults), [hp, self] {
        hp->post([self] {
            if (AdsManager* m = self.get()) m->FetchDataAsync();
        });
    });
}

void AdsManager::FetchDataAsync() {
    ServiceHub* hp = &hub();
    Ref<AdsManager> self(this);
    hp->remoteConfig().fetch(0.0, [hp, self](FetchResult task) {
        hp->post([self, task] {
            if (AdsManager* m = self.get()) m->FetchComplete(task);
        });
    });
}

// Can read the values twice: at once when the task completed, and again after activation when the
// last fetch succeeded. The second read follows whatever result activation reports.
void AdsManager::FetchComplete(FetchResult task) {
    if (task.completed) getData();
    ServiceHub* hp = &hub();
    RemoteConfigService& remote = hp->remoteConfig();
    switch (remote.lastFetchStatus()) {
        case FetchStatus::Success: {
            Ref<AdsManager> self(this);
            remote.activate([hp, self](bool) {
                hp->post([self] {
                    if (AdsManager* m = self.get()) m->getData();
                });
            });
            break;
        }
        case FetchStatus::Failure:
            (void)remote.lastFetchFailureReason();
            break;
        case FetchStatus::Pending:
            break;
    }
}

void AdsManager::getData() {
    if (_dependencyStatus != 0) return;
    RemoteConfigService& remote = hub().remoteConfig();
    // An exception ends the whole pass: entries already assigned keep their new values and the
    // remaining ones keep their old values. Floats go first, so a throw among the strings leaves
    // every boolean unchanged.
    try {
        for (FloatValues& f : _FloatValues) f.value = static_cast<float>(remote.getDouble(f.Name));
        for (StringValues& s : _StringValues) s.value = remote.getString(s.Name);
        for (BoleanValues& b : _BoleanValues) b.value = remote.getBoolean(b.Name);
    } catch (const std::exception& ex) {
        logInfo(std::string("Error    ") + ex.what());
    }
}

}  // namespace salvo
