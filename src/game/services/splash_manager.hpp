#pragma once
// The splash scene's controller: asks once for privacy consent, fills the loading bar in two
// steps, requests the banner and loads the menu (build index 1). Without consent the menu is never
// loaded.
#include <memory>
#include <string>

#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "engine/vec.hpp"

namespace salvo {

class RectTransform;
class Slider;
struct SceneLoad;

class SplashManager : public Component {
  public:
    static constexpr float kStartWaitSeconds = 0.5f;
    static constexpr float kPanelSlideSeconds = 0.3f;
    static constexpr float kFirstHalfSeconds = 2.5f;
    static constexpr float kSecondHalfSeconds = 3.5f;
    static constexpr Vec2 kPanelOnScreen{0.0f, 0.0f};
    static constexpr Vec2 kPanelOffScreen{-2400.0f, 0.0f};

    // Authored. The slider's parent is the loading bar's container, hidden until loading starts.
    Ref<Slider> loadingSlider;
    Ref<RectTransform> privacyPanel;
    std::string privacyPolicyURL;  // a setting

    // The menu load, once started.
    std::shared_ptr<SceneLoad> menuLoad;

    SplashManager();
    void start() override;
    Routine startUp();

    // The consent panel's accept button. Counts once per splash: a second press changes nothing.
    void PrivacyAccepted();
    void OnPressPrivacyButton();
    // First half of the bar; the loading runs once per splash however often it is asked for.
    void LoadNextScene();
    // Second half of the bar, then the banner request and the menu load.
    void EndLoading();

    bool loadingStarted() const { return loading_; }

  private:
    void showLoadingBar();
    // Tweens the bar (or, without one, just the time) to `end`, then calls `then`.
    void fillBar(float end, float seconds, void (SplashManager::*then)());
    void startMenuLoad();

    bool accepted_ = false;
    bool loading_ = false;
    float barValue_ = 0.0f;  // the bar's progress when the scene has no slider
};

}  // namespace salvo
