/*
 * Animates values by reading a start value through a getter and writing eased values through a
 * setter. The public makers wrap a widget, object or camera property in such a pair and register
 * the tween through add(). Once per frame afterFrameStep() passes each tween its frame time, and
 * step() takes it through delay, start, value update and completion. Killing only marks a tween;
 * sweep() removes the marked ones after the pass, so callbacks may create, kill or restart tweens
 * while the list is being walked.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {
namespace {

// The fraction is not clamped, so curves that leave 0..1 carry the value past its ends.
float lerpU(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 lerpU(Vec3 a, Vec3 b, float t) {
    return {lerpU(a.x, b.x, t), lerpU(a.y, b.y, t), lerpU(a.z, b.z, t)};
}

}  // namespace

Tween& Tween::setLoops(int loops, LoopType type) {
    // Zero loops would leave nothing to play, so it counts as one; negative counts stay as they
    // are and mean endless.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

int Tween::completedLoops() const {
    // Without a duration there is nothing to divide by, so the loops count as all done or none
    // done.
    if (duration_ <= 0) return complete_ ? std::max(loops_, 1) : 0;
    // Endless tweens can pile up more loops than an int holds.
    double n = std::min(std::floor(static_cast<double>(elapsed_) / duration_), 2.0e9);
    // The cap above keeps this cast within int range. With duration 1, elapsed 2.5 gives 2 whole
    // loops.
    int whole = static_cast<int>(n);
    return loops_ > 0 ? std::min(whole, loops_) : whole;
}

// The flags tell a tween that never had a target, which may run on, from one whose target is gone;
// the handle is null in both cases.
bool Tween::targetAlive() const {
    if (hasComponentTarget_ && !targetComponent_) return false;
    if (hasObjectTarget_ && !targetObject_) return false;
    return true;
}

// Runs once, when the tween first starts, so changes made to the target during the delay are
// included in the start value.
void Tween::capture() {
    if (getFloat_) from_.x = getFloat_();
    if (getVec_) from_ = getVec_();
}

// Calls a callback in place: a copy of one with a large capture would allocate. The callback may
// kill or restart the tween (it stays in memory until the next sweep) or set a new callback,
// which is then kept.
void Tween::call(std::function<void()> Tween::*callback) {
    uint32_t serial = callbackSerial_;
    std::function<void()> fn = std::move(this->*callback);
    fn();
    if (callbackSerial_ == serial) this->*callback = std::move(fn);
}

void Tween::applyAt(float elapsed) {
    // Before the start from_ has not been read, and writing would move the target to a meaningless
    // value.
    if (!(setFloat_ || setVec_) || !started_) return;
    float t;
    long long loop = 0;
    if (duration_ <= 0) {
        t = 1;
        loop = std::max(loops_, 1) - 1;
    } else if (loops_ > 0 && elapsed >= duration_ * loops_) {
        // The exact end needs its own case: fmod(2, 1) is 0, which would show the start of a third
        // loop instead of the end of the second.
        t = 1;
        loop = loops_ - 1;
    } else {
        double q = std::floor(static_cast<double>(elapsed) / duration_);
        // With duration 2 and elapsed 2.5, q is 1 and t is 0.25. Loop 1 is odd, so a Yoyo tween
        // uses 0.75 and is on its way back.
        loop = static_cast<long long>(std::fmod(q, 2.0));  // only the parity matters
        t = std::fmod(elapsed, duration_) / duration_;
    }
    // Mirroring comes before easing, so the way back retraces the same curve. A Yoyo tween with an
    // even loop count therefore ends at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    float k = evaluateEase(ease_, t, easeParams_);
    if (setFloat_) setFloat_(lerpU(from_.x, end_.x, k));
    if (setVec_) setVec_(lerpU(from_, end_, k));
}

void Tween::finish() {
    complete_ = true;
    if (onComplete_) call(&Tween::onComplete_);
    // complete_ is tested again because onComplete may have called restart(), which clears it;
    // such a tween must live on.
    if (complete_ && autoKill_) killed_ = true;
}

void Tween::step(float dt) {
    if (killed_) return;
    // A paused or completed tween kept for replay goes with its target too: nothing can play it
    // again, and keeping it would grow the list with every scene.
    if (!targetAlive()) {
        killed_ = true;
        return;
    }
    if (paused_ || complete_) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame beyond the delay is played at once: 0.1 s left and a frame of 0.25
        // s give a first step of 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        started_ = true;
        capture();
        if (onStart_) call(&Tween::onStart_);
        // onStart may have killed the tween or destroyed its target, and the setter must not run
        // after that.
        if (killed_ || !targetAlive()) return;
    }
    elapsed_ += dt;
    bool done = loops_ > 0 && (duration_ <= 0 || elapsed_ >= duration_ * loops_);
    // Clamping drops the overshoot of the last frame, so elapsed() ends at the full length: three
    // loops of 0.5 s stop at 1.5.
    if (done) elapsed_ = std::max(duration_, 0.0f) * loops_;
    applyAt(elapsed_);
    if (onUpdate_) call(&Tween::onUpdate_);
    // A tween killed by its own onUpdate ends without raising onComplete.
    if (done && !killed_) finish();
}

void Tween::kill(bool complete) {
    if (killed_) return;
    // Completing must come first, since complete() does nothing on a killed tween. The mark below
    // then applies even if autoKill is off or onComplete restarted the tween.
    if (complete && !complete_) this->complete();
    killed_ = true;
}

void Tween::complete() {
    if (killed_ || complete_) return;
    if (!targetAlive()) {
        killed_ = true;
        return;
    }
    // A tween completed during its delay still reads its start value and raises onStart, so
    // onComplete is not raised without it.
    if (!started_) {
        started_ = true;
        capture();
        if (onStart_) call(&Tween::onStart_);
    }
    delayLeft_ = 0;
    elapsed_ = duration_ * std::max(loops_, 1);
    applyAt(elapsed_);
    finish();
}

// started_ stays set, so a replay keeps the first captured start value and does not raise onStart
// again. A started tween with a non-zero duration shows its start value at once, before the delay
// runs again.
void Tween::restart() {
    if (killed_) return;
    elapsed_ = 0;
    delayLeft_ = delay_;
    complete_ = false;
    paused_ = false;
    if (started_ && targetAlive()) applyAt(0);
}

Tweens::Tweens(Engine& engine) : engine_(engine) {
    // Animators advance before tweens in the frame; making them here fixes that order whichever
    // subsystem the game asks for first.
    engine.subsystem<Animators>();
}

Tweens::~Tweens() = default;

Tweens& Tweens::current() {
    return Engine::current().subsystem<Tweens>();
}

Tween& Tweens::add(Component* target, SceneObject* object, float duration) {
    std::unique_ptr<Tween> t;
    if (spare_.empty()) {
        t = std::make_unique<Tween>();
    } else {
        t = std::move(spare_.back());
        spare_.pop_back();
    }
    // NaN fails every comparison, so it needs its own test; like a negative duration it becomes 0,
    // which finishes a finite tween on its first step after the delay.
    t->duration_ = std::isnan(duration) || duration < 0 ? 0 : duration;
    if (target) {
        t->targetComponent_ = target;
        t->hasComponentTarget_ = true;
    }
    if (object) {
        t->targetObject_ = object;
        t->hasObjectTarget_ = true;
    }
    t->autoKill_ = defaultAutoKill;
    t->ease_ = defaultEase;
    // The table keeps a raw pointer. The tween is held by unique_ptr, so its address stays the
    // same when the list grows or is compacted.
    t->handle_ = table_.insert(t.get());
    t->fresh_ = inPass_;
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

Tween& Tweens::makeFloat(Component* target, SceneObject* object, std::function<float()> get,
                         std::function<void(float)> set, float end, float duration) {
    Tween& t = add(target, object, duration);
    t.getFloat_ = std::move(get);
    t.setFloat_ = std::move(set);
    t.end_ = {end, 0, 0};
    return t;
}

Tween& Tweens::makeVec(Component* target, SceneObject* object, std::function<Vec3()> get,
                       std::function<void(Vec3)> set, Vec3 end, float duration) {
    Tween& t = add(target, object, duration);
    t.getVec_ = std::move(get);
    t.setVec_ = std::move(set);
    t.end_ = end;
    return t;
}

Tween& Tweens::anchorPos(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;  // only called while the target is alive (checked each step)
    return makeVec(
        r, nullptr,
        [r] {
            Vec2 p = r->anchoredPosition;
            return Vec3{p.x, p.y, 0};
        },
        [r](Vec3 v) {
            r->anchoredPosition = Vec2{v.x, v.y};
        },
        Vec3{end.x, end.y, 0}, duration);
}

// Only x is read and written, so a separate tween can drive y at the same time.
Tween& Tweens::anchorPosX(RectTransform& rect, float endX, float duration) {
    RectTransform* r = &rect;
    return makeFloat(
        r, nullptr, [r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, endX,
        duration);
}

Tween& Tweens::anchorPosY(RectTransform& rect, float endY, float duration) {
    RectTransform* r = &rect;
    return makeFloat(
        r, nullptr, [r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, endY,
        duration);
}

Tween& Tweens::scale(SceneObject& object, Vec3 end, float duration) {
    SceneObject* o = &object;
    return makeVec(
        nullptr, o, [o] { return o->transform().localScale(); },
        [o](Vec3 v) { o->transform().setLocalScale(v); }, end, duration);
}

// The world position is written at each step, so a parent that moves meanwhile does not shift the
// path; with localMove() the path follows the parent.
Tween& Tweens::move(SceneObject& object, Vec3 end, float duration) {
    SceneObject* o = &object;
    return makeVec(
        nullptr, o, [o] { return o->transform().position(); }, [o](Vec3 v) { o->transform().setPosition(v); },
        end, duration);
}

Tween& Tweens::localMove(SceneObject& object, Vec3 end, float duration) {
    SceneObject* o = &object;
    return makeVec(
        nullptr, o, [o] { return o->transform().localPosition(); },
        [o](Vec3 v) { o->transform().setLocalPosition(v); }, end, duration);
}

Tween& Tweens::fade(Image& image, float end, float duration) {
    Image* g = &image;
    return makeFloat(
        g, nullptr, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, end, duration);
}

Tween& Tweens::fade(Text& text, float end, float duration) {
    Text* g = &text;
    return makeFloat(
        g, nullptr, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, end, duration);
}

Tween& Tweens::fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    return makeFloat(
        g, nullptr, [g] { return g->alpha(); }, [g](float v) { g->setAlpha(v); }, end, duration);
}

Tween& Tweens::fillAmount(Image& image, float end, float duration) {
    Image* g = &image;
    return makeFloat(
        g, nullptr, [g] { return g->fillAmount(); }, [g](float v) { g->setFillAmount(v); }, end, duration);
}

Tween& Tweens::value(Slider& slider, float end, float duration) {
    Slider* s = &slider;
    return makeFloat(
        s, nullptr, [s] { return s->value(); }, [s](float v) { s->setValue(v); }, end, duration);
}

Tween& Tweens::value(Scrollbar& scrollbar, float end, float duration) {
    Scrollbar* s = &scrollbar;
    return makeFloat(
        s, nullptr, [s] { return s->value(); }, [s](float v) { s->setValue(v); }, end, duration);
}

Tween& Tweens::fieldOfView(Camera& camera, float end, float duration) {
    Camera* c = &camera;
    return makeFloat(
        c, nullptr, [c] { return c->fieldOfView(); }, [c](float v) { c->setFieldOfView(v); }, end, duration);
}

// Without an owner nothing ends the tween when the things its functions refer to go away, so the
// caller must keep them alive or kill the tween.
Tween& Tweens::to(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  Component* owner) {
    return makeFloat(owner, nullptr, std::move(getter), std::move(setter), end, duration);
}

int Tweens::killTweensOf(const Component& target, bool complete) {
    int n = 0;
    // Indexing is deliberate: completing a tween runs callbacks that may append to the list, which
    // would invalidate iterators. The size is read again each time, so appended tweens are visited
    // too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed_ || !t->hasComponentTarget_ || t->targetComponent_.get() != &target) continue;
        t->kill(complete);
        ++n;
    }
    return n;
}

int Tweens::killTweensOf(const SceneObject& target, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed_) continue;
        // The component handle is tested before it is followed, because its component may already
        // be destroyed while the tween waits for its next step.
        bool on =
            (t->hasObjectTarget_ && t->targetObject_.get() == &target) ||
            (t->hasComponentTarget_ && t->targetComponent_ && &t->targetComponent_->object() == &target);
        if (!on) continue;
        t->kill(complete);
        ++n;
    }
    return n;
}

int Tweens::killAll(bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (!tweens_[i]->killed_) {
            tweens_[i]->kill(complete);
            ++n;
        }
    return n;
}

int Tweens::killById(std::string_view id, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (!tweens_[i]->killed_ && tweens_[i]->id_ == id) {
            tweens_[i]->kill(complete);
            ++n;
        }
    return n;
}

// Killed tweens stay in the list until the next sweep, so the list's size would count too many.
size_t Tweens::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->killed_; });
}

// A tween still waiting out its delay counts as playing.
size_t Tweens::playingCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->isPlaying(); });
}

void Tweens::afterFrameStep() {
    const Time& time = engine_.time();
    float scaled = time.deltaTime(), real = time.unscaledDeltaTime();
    inPass_ = true;
    for (auto& t : tweens_) t->fresh_ = false;
    // Tweens made by callbacks during this pass are appended; they wait for the next pass.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // The pointer is fetched anew for each index, since a callback that adds a tween can
        // reallocate the list.
        Tween* t = tweens_[i].get();
        if (t->fresh_) continue;
        t->step(t->realTime_ ? real : scaled);
    }
    inPass_ = false;
    // Sweeping waits until no callback is running, because it resets tweens in place.
    sweep();
}

// Killed tweens leave the list in place (the rest keep their order) and are kept, reset, for
// reuse: a reset drops their callbacks and the handles to their targets.
void Tweens::sweep() {
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->killed_) {
            if (kept != i) tweens_[kept] = std::move(tweens_[i]);
            ++kept;
            continue;
        }
        // The table entry goes first: the reset below clears handle_, and old handles must not
        // find the tween once it is reused.
        table_.erase(tweens_[i]->handle_);
        *tweens_[i] = Tween{};
        spare_.push_back(std::move(tweens_[i]));
    }
    // The slots past kept are empty by now. With A, B, C and B killed, C moves to slot 1 and the
    // list shrinks to 2.
    tweens_.resize(kept);
}

}  // namespace salvo
