#pragma once
// What AdsManager calls when a rewarded video has been watched to the end. The components that
// answer (the mission controller, the menu animator, the menu controller) implement these next to
// Component, for example `class GameManager : public Component, public RewardedVideoReceiver`;
// AdsManager finds the first active one in the scene by type when the reward is paid. None found:
// the call is skipped.
namespace salvo {

// The mission controller: outside "MainMenu" a watched video counts the failed mission as passed.
class RewardedVideoReceiver {
  public:
    virtual ~RewardedVideoReceiver() = default;
    virtual void RewardedVideoCompleted() = 0;
};

// The menu animator: shows the "coins added" panel.
class CoinsAddPanelShower {
  public:
    virtual ~CoinsAddPanelShower() = default;
    virtual void ShowCoinsAddPanel(bool show) = 0;
};

// The menu controller: refreshes the coin label from the store.
class CoinsUpdater {
  public:
    virtual ~CoinsUpdater() = default;
    virtual void UpdateCoins() = 0;
};

}  // namespace salvo
