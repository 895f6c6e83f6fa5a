/*
 * Leads from the splash screen to the menu through a chain of tweens, each starting the next step
 * when it completes. Stored consent enters the chain directly; otherwise the panel slides in and
 * the accept button enters it. Two flags and the menu load handle keep repeated presses from
 * starting a step's work twice. The continuations hold a Ref instead of a bare pointer and do
 * nothing once the component is gone.
 */
#include "game/services/splash_manager.hpp"

#include "engine/engine.hpp"
#include "engine/system/application.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widgets.hpp"
#include "game/progress/missions.hpp"
#include "game/progress/pref_keys.hpp"
#include "game/services/ads_manager.hpp"

namespace salvo {

SplashManager::SplashManager() {
    defineOperation("PrivacyAccepted", [this] { PrivacyAccepted(); });
    defineOperation("OnPressPrivacyButton", [this] { OnPressPrivacyButton(); });
    defineOperation("LoadNextScene", [this] { LoadNextScene(); });
    defineOperation("EndLoading", [this] { EndLoading(); });
}

void SplashManager::start() {
    startRoutine(startUp());
}

Routine SplashManager::startUp() {
    co_await WaitSeconds{kStartWaitSeconds};
    if (engine().prefs().getInt(pref_keys::PrivacyPolicy, 0) != 0) {
        showLoadingBar();
        LoadNextScene();
        co_return;
    }
    // Without stored consent the routine ends after showing the panel; from here on only a call to
    // one of the named operations moves the splash forward.
    if (RectTransform* panel = privacyPanel.get())
        engine()
            .subsystem<Tweens>()
            .anchorPos(*panel, kPanelOnScreen, kPanelSlideSeconds)
            .setEase(Ease::Linear);
}

void SplashManager::PrivacyAccepted() {
    engine().prefs().setInt(pref_keys::PrivacyPolicy, 1);
    // accepted_ covers the 0.3 seconds in which the panel slides out, when loading_ is still false
    // and a second press would start another slide.
    if (accepted_ || loading_) return;
    accepted_ = true;
    RectTransform* panel = privacyPanel.get();
    if (!panel) {
        LoadNextScene();
        showLoadingBar();
        return;
    }
    Ref<SplashManager> self(this);
    engine()
        .subsystem<Tweens>()
        .anchorPos(*panel, kPanelOffScreen, kPanelSlideSeconds)
        .setEase(Ease::Linear)
        .onComplete([self] {
            if (SplashManager* s = self.get()) {
                s->LoadNextScene();
                s->showLoadingBar();
            }
        });
}

void SplashManager::OnPressPrivacyButton() {
    engine().subsystem<Application>().openURL(privacyPolicyURL);
}

void SplashManager::LoadNextScene() {
    if (loading_) return;
    loading_ = true;
    // The bar takes 2.5 seconds to reach 0.5 and EndLoading takes 3.5 more to reach 1, so the menu
    // load begins about 6 seconds after this call.
    fillBar(0.5f, kFirstHalfSeconds, &SplashManager::EndLoading);
}

void SplashManager::EndLoading() {
    fillBar(1.0f, kSecondHalfSeconds, &SplashManager::startMenuLoad);
}

void SplashManager::startMenuLoad() {
    // The handle doubles as the guard: once it is set, a repeated EndLoading leads to no second
    // banner request or scene load.
    if (menuLoad) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner();
    menuLoad = engine().loadSceneAsync(kMenuScene);
}

void SplashManager::showLoadingBar() {
    // Either the slider or its parent may be missing; loading then goes on with no bar shown.
    Slider* s = loadingSlider.get();
    if (SceneObject* bar = s ? s->object().parent() : nullptr) bar->setActive(true);
}

void SplashManager::fillBar(float end, float seconds, void (SplashManager::*then)()) {
    Tweens& tweens = engine().subsystem<Tweens>();
    Ref<SplashManager> self(this);
    auto done = [self, then] {
        if (SplashManager* s = self.get()) (s->*then)();
    };
    if (Slider* s = loadingSlider.get()) {
        tweens.value(*s, end, seconds).onComplete(done);
        return;
    }
    // With no slider a private number is tweened instead, so the wait and the following step stay
    // the same.
    tweens.to([this] { return barValue_; }, [this](float v) { barValue_ = v; }, end, seconds, this)
        .onComplete(done);
}

}  // namespace salvo
