#pragma once
// The tween component: a tween authored on an object, played when enabled (autoPlay) or on
// demand, restartable. It animates a widget or the transform of its own object.
#include "engine/component.hpp"
#include "engine/notification.hpp"
#include "engine/tween/tweens.hpp"

namespace salvo {

class TweenComponent : public Component {
  public:
    enum class Kind {
        AnchorPos,    // RectTransform anchored position to (endValue.x, endValue.y)
        Scale,        // local scale to endValue
        LocalMove,    // local position to endValue
        Fade,         // alpha of the object's CanvasGroup, else Image, else Text, to endFloat
        FillAmount,   // the Image's fill amount to endFloat
        LocalRotateZ  // local z angle in degrees to endFloat (spinners)
    };
    TweenComponent();

    Kind kind = Kind::Fade;
    Vec3 endValue;
    float endFloat = 0.0f;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoPlay = true;  // play when first started, and resume when enabled again
    SceneEvent<> onStart;
    SceneEvent<> onComplete;

    // Makes the tween if there is none (or it was killed) and plays it; resumes a paused one.
    void play();
    // Back to the start value and plays from there.
    void restart();
    void pause();
    // Jumps to the end.
    void complete();
    void kill();

    bool isPlaying() const;
    bool isComplete() const;
    Tween* tween() const;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    Tween& create();
    Handle tween_;
};

}  // namespace salvo
