#pragma once
// What AdsManager calls when a rewarded video has been watched to the end. The components that
// answer (the mission controller, the menu animator, the menu controller) implement these next to
// Component, for example `class GameManager : public Component, public RewardedVideoReceiver`,
// and register themselves when enabled (`RewardedVideoReceiver::registerLink(*this, *this)`);
// AdsManager calls the live one when the reward is paid. None live: the call is skipped.
#include "engine/engine_local.hpp"

namespace salvo {

// The mission controller: outside "MainMenu" a watched video counts the failed mission as passed.
class RewardedVideoReceiver : public LiveLink<RewardedVideoReceiver> {
  public:
    virtual ~RewardedVideoReceiver() = default;
    virtual void RewardedVideoCompleted() = 0;
};

// The menu animator: shows the "coins added" panel.
class CoinsAddPanelShower : public LiveLink<CoinsAddPanelShower> {
  public:
    virtual ~CoinsAddPanelShower() = default;
    virtual void ShowCoinsAddPanel(bool show) = 0;
};

// The menu controller: refreshes the coin label from the store.
class CoinsUpdater : public LiveLink<CoinsUpdater> {
  public:
    virtual ~CoinsUpdater() = default;
    virtual void UpdateCoins() = 0;
};

}  // namespace salvo
