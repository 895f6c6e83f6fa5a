/*
 * Imitates an ads SDK with delayed tasks on the service thread. A handle given to the game
 * forwards loads and full-screen shows to the service, which decides the outcome at the call and
 * posts a task that later updates the unit and runs its listeners. Handle and tasks share the
 * unit, and the tasks also share the statistics, so a queued task stays valid after its handle is
 * gone.
 */
#include "services/local_ads.hpp"

#include <vector>

namespace salvo {

// The state of one ad handle, used from the game's thread and the service thread. The flags are
// atomic so they can be read without the lock; the listener lists and `destroyed` are guarded by
// listenerMutex.
struct LocalAdsService::Unit {
    AdFormat format;
    std::string unitId;
    AdPosition position = AdPosition::Top;
    std::atomic<bool> loaded{false};
    std::atomic<bool> showing{false};
    std::atomic<bool> visible{false};

    // Held while listeners run, so destroy() returns only once none runs or will run.
    std::mutex listenerMutex;
    bool destroyed = false;
    std::vector<std::function<void()>> onLoaded, onClosed, onEarned;

    void add(std::vector<std::function<void()>>& list, std::function<void()> fn) {
        std::lock_guard lock(listenerMutex);
        // Empty functions are dropped here because fire() calls each entry without checking it.
        if (!destroyed && fn) list.push_back(std::move(fn));
    }
    // Runs the whole list `times` times: listeners A and B with 2 give A, B, A, B. The mutex is
    // held throughout and is not recursive, so a listener must not add listeners to, load or
    // destroy the same unit.
    void fire(std::vector<std::function<void()>>& list, int times) {
        std::lock_guard lock(listenerMutex);
        for (int i = 0; i < times && !destroyed; ++i)
            for (auto& fn : list) fn();
    }
    void destroy() {
        std::lock_guard lock(listenerMutex);
        destroyed = true;
        onLoaded.clear();
        onClosed.clear();
        onEarned.clear();
        // Without this, an ad that had already loaded could still be shown through a destroyed
        // handle.
        loaded = false;
    }
    bool isDestroyed() {
        std::lock_guard lock(listenerMutex);
        return destroyed;
    }
};

// What every stand-in ad handle holds: its service and its unit, destroyed with the handle.
class UnitHandle {
  protected:
    // The service is held by reference, so it must outlive the handles that load or show through
    // it.
    UnitHandle(LocalAdsService& s, std::shared_ptr<LocalAdsService::Unit> u)
        : service_(s), unit_(std::move(u)) {}
    // A queued task may still own the unit at this point; destroying it here keeps that task from
    // calling listeners of a handle that no longer exists.
    ~UnitHandle() { unit_->destroy(); }
    LocalAdsService& service_;
    std::shared_ptr<LocalAdsService::Unit> unit_;
};

class LocalBanner : public BannerView, private UnitHandle {
  public:
    LocalBanner(LocalAdsService& s, std::shared_ptr<LocalAdsService::Unit> u) : UnitHandle(s, std::move(u)) {}
    const std::string& unitId() const override { return unit_->unitId; }
    AdPosition position() const override { return unit_->position; }
    void onAdLoaded(std::function<void()> l) override { unit_->add(unit_->onLoaded, std::move(l)); }
    void loadAd(const AdRequest&) override { service_.load(unit_); }
    // A banner only flips its visible flag: it needs no loaded ad, never ends by itself and does
    // not enter the show counts.
    void show() override { unit_->visible = true; }
    void hide() override { unit_->visible = false; }
    void destroy() override { unit_->destroy(); }
};

class LocalInterstitial : public InterstitialAd, private UnitHandle {
  public:
    LocalInterstitial(LocalAdsService& s, std::shared_ptr<LocalAdsService::Unit> u)
        : UnitHandle(s, std::move(u)) {}
    const std::string& unitId() const override { return unit_->unitId; }
    void onAdClosed(std::function<void()> l) override { unit_->add(unit_->onClosed, std::move(l)); }
    void loadAd(const AdRequest&) override { service_.load(unit_); }
    bool isLoaded() const override { return unit_->loaded; }
    void show() override { service_.show(unit_); }
    void destroy() override { unit_->destroy(); }
};

class LocalRewarded : public RewardedAd, private UnitHandle {
  public:
    LocalRewarded(LocalAdsService& s, std::shared_ptr<LocalAdsService::Unit> u)
        : UnitHandle(s, std::move(u)) {}
    const std::string& unitId() const override { return unit_->unitId; }
    void onUserEarnedReward(std::function<void()> l) override { unit_->add(unit_->onEarned, std::move(l)); }
    void onAdClosed(std::function<void()> l) override { unit_->add(unit_->onClosed, std::move(l)); }
    void loadAd(const AdRequest&) override { service_.load(unit_); }
    bool isLoaded() const override { return unit_->loaded; }
    void show() override { service_.show(unit_); }
    void destroy() override { unit_->destroy(); }
};

// The configuration is copied, so later changes have to go through config(). The same seed and the
// same sequence of draws repeat the same fills.
LocalAdsService::LocalAdsService(ServiceThread& thread, const StandInConfig& config)
    : thread_(thread), config_(config), fillRandom_(config.adsSeed) {}

void LocalAdsService::initialize(std::function<void()> done) {
    // The task captures the statistics instead of the service, so it does not depend on `this`
    // when it runs.
    thread_.post(config_.adsLatency, [st = stats_, done = std::move(done)] {
        st->update("", [](UnitStats& u) { ++u.initialized; });
        if (done) done();
    });
}

std::shared_ptr<BannerView> LocalAdsService::createBanner(const std::string& unitId, AdSize,
                                                          AdPosition position) {
    auto u = std::make_shared<Unit>();
    u->format = AdFormat::Banner;
    u->unitId = unitId;
    u->position = position;
    return std::make_shared<LocalBanner>(*this, std::move(u));
}

std::shared_ptr<InterstitialAd> LocalAdsService::createInterstitial(const std::string& unitId) {
    auto u = std::make_shared<Unit>();
    u->format = AdFormat::Interstitial;
    u->unitId = unitId;
    return std::make_shared<LocalInterstitial>(*this, std::move(u));
}

std::shared_ptr<RewardedAd> LocalAdsService::createRewarded(const std::string& unitId) {
    auto u = std::make_shared<Unit>();
    u->format = AdFormat::Rewarded;
    u->unitId = unitId;
    return std::make_shared<LocalRewarded>(*this, std::move(u));
}

LocalAdsService::UnitStats LocalAdsService::stats(const std::string& unitId) const {
    std::lock_guard lock(stats_->mutex);
    auto it = stats_->units.find(unitId);
    // An unknown unit reads as all zeros and is not added to the map.
    return it == stats_->units.end() ? UnitStats{} : it->second;
}

void LocalAdsService::load(const std::shared_ptr<Unit>& unit) {
    if (unit->isDestroyed()) return;
    bool fills;
    {
        // The draw is made at the call and not in the task, so the order of load() calls decides
        // which load gets which random number.
        std::lock_guard lock(randomMutex_);
        // A fill of 1 or more always succeeds and 0 or less never does, both without using up a
        // random number. Otherwise the top 53 bits are scaled to the range from 0 up to but
        // excluding 1: a raw value of 2^63 becomes 0.5, which fills at 0.6 but not at 0.5.
        fills =
            config_.adsFill >= 1.0 ||
            (config_.adsFill > 0.0 && static_cast<double>(fillRandom_() >> 11) * 0x1.0p-53 < config_.adsFill);
    }
    stats_->update(unit->unitId, [](UnitStats& u) { ++u.loads; });
    int times = deliveries();
    thread_.post(config_.adsLatency, [unit, fills, times, st = stats_] {
        // Checked again because the handle may have been destroyed during the latency. A load that
        // does not fill ends silently, with no callback.
        if (!fills || unit->isDestroyed()) return;
        st->update(unit->unitId, [](UnitStats& u) { ++u.fills; });
        // Set before the listeners run, so one that asks isLoaded() gets true.
        unit->loaded = true;
        unit->fire(unit->onLoaded, times);
    });
}

void LocalAdsService::show(const std::shared_ptr<Unit>& unit) {
    // A new ad may finish loading while another one is showing, but it cannot be shown until that
    // one ends.
    if (!unit->loaded || unit->showing) {
        stats_->update(unit->unitId, [](UnitStats& u) { ++u.ignoredShows; });
        return;
    }
    // Each load is good for one show.
    unit->loaded = false;
    unit->showing = true;
    stats_->update(unit->unitId, [](UnitStats& u) { ++u.shows; });
    // The ending and the number of deliveries are fixed when the show starts; a configuration
    // change during the ad affects later shows only.
    bool watched = unit->format == AdFormat::Rewarded && config_.rewardedEnd == RewardedEnd::Watched;
    int times = deliveries();
    thread_.post(config_.adsShowSeconds, [unit, watched, times, st = stats_] {
        unit->showing = false;
        if (unit->isDestroyed()) return;
        // The reward comes before the close. With double callbacks a watched video delivers
        // earned, earned, closed, closed, and each count rises by 2 even if nobody listens.
        if (watched) {
            st->update(unit->unitId, [times](UnitStats& u) { u.earned += times; });
            unit->fire(unit->onEarned, times);
        }
        st->update(unit->unitId, [times](UnitStats& u) { u.closes += times; });
        unit->fire(unit->onClosed, times);
    });
}

}  // namespace salvo
