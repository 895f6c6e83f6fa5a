#pragma once
// The tweening library. Tweens live in the engine's Tweens subsystem (engine.subsystem<Tweens>())
// and all advance at one point of the frame: the subsystem's afterFrameStep, after the animators
// (see docs/engine-lifecycle.md). A tween created during a frame takes its first step at the next
// tween pass, which reads the start value ("from") and raises onStart. Tweens run in game time
// (time scale 0 holds them) unless setIgnoreTimeScale(true). A tween holds handles to its target
// and stops silently, without callbacks, once the target is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"
#include "engine/tween/ease.hpp"
#include "engine/vec.hpp"

namespace salvo {

class Camera;
class CanvasGroup;
class Component;
class Engine;
class Image;
class RectTransform;
class SceneObject;
class Scrollbar;
class Slider;
class Text;

enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setEaseParams(EaseParams p) {
        easeParams_ = p;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        delayLeft_ = delay_;
        return *this;
    }
    // `loops` < 0 repeats for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time.
    Tween& setIgnoreTimeScale(bool on = true) {
        realTime_ = on;
        return *this;
    }
    // Whether the tween is discarded when it completes (defaults to Tweens::defaultAutoKill).
    Tween& setAutoKill(bool on) {
        autoKill_ = on;
        return *this;
    }
    Tween& onStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        ++callbackSerial_;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        ++callbackSerial_;
        return *this;
    }
    Tween& onUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        ++callbackSerial_;
        return *this;
    }
    Tween& setId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    // Ends the tween; with `complete` it first jumps to the end and raises onComplete.
    void kill(bool complete = false);
    // Jumps to the end (the last loop's end) and raises onComplete.
    void complete();
    // Back to the start value, delay included, and plays again. Nothing for a killed tween.
    void restart();
    void pause() { paused_ = true; }
    void play() { paused_ = false; }

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool hasStarted() const { return started_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    int completedLoops() const;
    Ease ease() const { return ease_; }
    const std::string& id() const { return id_; }
    Handle handle() const { return handle_; }

  private:
    friend class Tweens;
    void step(float dt);
    void applyAt(float elapsed);
    void finish();
    bool targetAlive() const;
    void capture();
    void call(std::function<void()> Tween::*callback);

    Handle handle_;
    Ref<Component> targetComponent_;
    ObjectRef targetObject_;
    bool hasComponentTarget_ = false;
    bool hasObjectTarget_ = false;
    // The target value: a float tween uses the first pair and x of from_/end_, the others the
    // second (a Vec2 in x and y). Each getter and setter captures one pointer, so none allocates.
    std::function<float()> getFloat_;
    std::function<void(float)> setFloat_;
    std::function<Vec3()> getVec_;
    std::function<void(Vec3)> setVec_;
    Vec3 from_, end_;
    std::function<void()> onStart_, onComplete_, onUpdate_;
    uint32_t callbackSerial_ = 0;  // counts the callbacks set, to tell one replaced from inside
    std::string id_;
    float duration_ = 0;
    float delay_ = 0, delayLeft_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    EaseParams easeParams_;
    bool realTime_ = false;
    bool autoKill_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool fresh_ = true;  // created during the current pass: first step at the next one
};

class Tweens : public Subsystem {
  public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    // The current engine's tweens.
    static Tweens& current();

    // Taken by tweens created from then on.
    bool defaultAutoKill = true;
    Ease defaultEase = kDefaultEase;

    Tween& anchorPos(RectTransform& rect, Vec2 end, float duration);
    Tween& anchorPosX(RectTransform& rect, float endX, float duration);
    Tween& anchorPosY(RectTransform& rect, float endY, float duration);
    Tween& scale(SceneObject& object, Vec3 end, float duration);
    Tween& scale(SceneObject& object, float end, float duration) {
        return scale(object, Vec3{end, end, end}, duration);
    }
    Tween& move(SceneObject& object, Vec3 endWorld, float duration);
    Tween& localMove(SceneObject& object, Vec3 endLocal, float duration);
    Tween& fade(Image& image, float endAlpha, float duration);
    Tween& fade(Text& text, float endAlpha, float duration);
    Tween& fade(CanvasGroup& group, float endAlpha, float duration);
    Tween& fillAmount(Image& image, float end, float duration);
    Tween& value(Slider& slider, float end, float duration);
    Tween& value(Scrollbar& scrollbar, float end, float duration);
    Tween& fieldOfView(Camera& camera, float end, float duration);
    // A free float tween. With an owner, it stops silently when the owner is destroyed.
    Tween& to(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
              Component* owner = nullptr);

    // Null once the tween is killed (or discarded on completion). A killed tween's memory is
    // freed at the next tween pass, so a Tween& is good until then.
    Tween* find(Handle h) const {
        Tween* t = table_.get(h);
        return t && !t->killed_ ? t : nullptr;
    }
    // Kills every tween on this component or object (object: also tweens on its components).
    int killTweensOf(const Component& target, bool complete = false);
    int killTweensOf(const SceneObject& target, bool complete = false);
    int killAll(bool complete = false);
    int killById(std::string_view id, bool complete = false);
    // Tweens not killed (playing, paused, or completed and kept).
    size_t activeCount() const;
    size_t playingCount() const;

    void afterFrameStep() override;

  private:
    // A tween from the spare ones when there is one: the tweens of a mission's steady frames
    // (pulses, fades) reuse the memory of those that ended.
    Tween& add(Component* target, SceneObject* object, float duration);
    Tween& makeFloat(Component* target, SceneObject* object, std::function<float()> get,
                     std::function<void(float)> set, float end, float duration);
    Tween& makeVec(Component* target, SceneObject* object, std::function<Vec3()> get,
                   std::function<void(Vec3)> set, Vec3 end, float duration);
    void sweep();

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> spare_;  // swept tweens, reset, for the next ones made
    HandleTable<Tween> table_;
    bool inPass_ = false;
};

}  // namespace salvo
