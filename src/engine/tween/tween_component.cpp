/*
 * Builds one tween from the authored fields and steers it through a handle. create() picks a
 * getter and setter for the chosen kind, hands them to the Tweens subsystem and stores the handle;
 * the other controls look the tween up again through tween() and accept that it may be gone. The
 * lifecycle hooks use the same controls: start and enable create or resume, disable pauses,
 * destroy kills.
 */
#include "engine/tween/tween_component.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/widgets.hpp"

namespace salvo {

// Makes the controls callable by name; the lambdas capture this, so they are valid only while the
// component lives.
TweenComponent::TweenComponent() {
    defineOperation("Play", [this] { play(); });
    defineOperation("Restart", [this] { restart(); });
    defineOperation("Pause", [this] { pause(); });
    defineOperation("Complete", [this] { complete(); });
}

Tween* TweenComponent::tween() const {
    return engine().subsystem<Tweens>().find(tween_);
}

// Reads the authored fields once. Later edits to endValue, for instance, have no effect on a tween
// that already exists; kill it first so that the next play() or restart() builds a new one.
Tween& TweenComponent::create() {
    Tweens& tweens = engine().subsystem<Tweens>();
    // Otherwise the old tween would go on writing the same value, with no handle left to stop it.
    if (Tween* old = tween()) old->kill();
    SceneObject* o = &object();
    // Each tween component animates one value of its own object; the getters re-check the
    // widget, which may have been removed since.
    std::function<float()> get;
    std::function<void(float)> set;
    // A tween drives a single float, so vectors are animated by a fraction. The getter stores the
    // start vector in shared memory and returns 0; the setter blends from it. From x = 0 to 10, k
    // = 0.25 writes 2.5, and an overshooting ease with k = 1.1 writes 11. The getter has to run
    // before the setter, or the start would be a default Vec3.
    auto vec = [&](auto read, auto write) {
        auto from = std::make_shared<Vec3>();
        Vec3 end = endValue;
        get = [o, from, read] {
            *from = read(*o);
            return 0.0f;
        };
        set = [o, from, end, write](float k) { write(*o, *from + (end - *from) * k); };
    };
    switch (kind) {
        case Kind::AnchorPos:
            // Leaving get empty leads to the warning and the idle tween below.
            if (!getComponent<RectTransform>()) break;
            vec(
                [](SceneObject& x) {
                    Vec2 p = x.getComponent<RectTransform>()->anchoredPosition;
                    return Vec3{p.x, p.y, 0};
                },
                [](SceneObject& x, Vec3 v) {
                    if (auto* r = x.getComponent<RectTransform>()) r->anchoredPosition = {v.x, v.y};
                });
            break;
        case Kind::Scale:
            vec([](SceneObject& x) { return x.transform().localScale(); },
                [](SceneObject& x, Vec3 v) { x.transform().setLocalScale(v); });
            break;
        case Kind::LocalMove:
            vec([](SceneObject& x) { return x.transform().localPosition(); },
                [](SceneObject& x, Vec3 v) { x.transform().setLocalPosition(v); });
            break;
        case Kind::Fade: {
            // Prefers the CanvasGroup, in the same order as the setter; if they differed, the
            // start would be read from one widget and written to another.
            auto read = [](SceneObject& x) -> float {
                if (auto* g = x.getComponent<CanvasGroup>()) return g->alpha();
                if (auto* g = x.getComponent<Graphic>()) return g->color.a;
                return 0.0f;
            };
            if (!getComponent<CanvasGroup>() && !getComponent<Graphic>()) break;
            get = [o, read] { return read(*o); };
            set = [o](float v) {
                if (auto* g = o->getComponent<CanvasGroup>())
                    g->setAlpha(v);
                else if (auto* gr = o->getComponent<Graphic>())
                    gr->color.a = v;
            };
            break;
        }
        case Kind::FillAmount:
            if (!getComponent<Image>()) break;
            get = [o] {
                auto* i = o->getComponent<Image>();
                return i ? i->fillAmount() : 0.0f;
            };
            set = [o](float v) {
                if (auto* i = o->getComponent<Image>()) i->setFillAmount(v);
            };
            break;
        case Kind::LocalRotateZ:
            // Blends the angle as a number, not along the shortest turn: from 0 to 360 is a full
            // spin.
            get = [o] { return o->transform().localEulerAngles().z; };
            set = [o](float v) {
                Vec3 e = o->transform().localEulerAngles();
                o->transform().setLocalEulerAngles({e.x, e.y, v});
            };
            break;
    }
    if (!get) {
        logWarning("Tween component on '" + object().name() + "' has nothing to animate");
        get = [] { return 0.0f; };
        set = [](float) {};
    }
    bool vectorKind = kind == Kind::AnchorPos || kind == Kind::Scale || kind == Kind::LocalMove;
    // Vector kinds read their start in the getter and are driven by the eased fraction 0..1.
    Tween& t = tweens.to(get, set, vectorKind ? 1.0f : endFloat, duration, this);
    // The callbacks hold a checked reference, as they may be called once the component is gone.
    Ref<TweenComponent> self(this);
    // Automatic killing is off so that a finished tween can still be found by isComplete() and
    // restart().
    t.setEase(ease)
        .setDelay(delay)
        .setLoops(loops, loopType)
        .setIgnoreTimeScale(ignoreTimeScale)
        .setAutoKill(false)
        .onStart([self] {
            if (self) self->onStart.invoke();
        })
        .onComplete([self] {
            if (self) self->onComplete.invoke();
        });
    tween_ = t.handle();
    return t;
}

// Does nothing on an inactive or disabled component, and the request is not remembered.
void TweenComponent::play() {
    if (!isActiveAndEnabled()) return;
    Tween* t = tween();
    if (!t)
        create();
    else
        t->play();
}

// An existing tween is rewound with the settings it was built with; only a missing one is built
// from the current fields.
void TweenComponent::restart() {
    if (!isActiveAndEnabled()) return;
    if (Tween* t = tween())
        t->restart();
    else
        create();
}

// Has no enabled check, unlike play(), because onDisable() relies on it.
void TweenComponent::pause() {
    if (Tween* t = tween()) t->pause();
}

void TweenComponent::complete() {
    if (Tween* t = tween()) t->complete();
}

void TweenComponent::kill() {
    if (Tween* t = tween()) t->kill();
}

bool TweenComponent::isPlaying() const {
    Tween* t = tween();
    return t && t->isPlaying();
}

// False also when there is no tween, so a killed one does not count as complete.
bool TweenComponent::isComplete() const {
    Tween* t = tween();
    return t && t->isComplete();
}

// Authored values may still be set after the component is added, so the first automatic play
// waits for the start step; later enables resume the tween at once.
void TweenComponent::start() {
    // A play() call made before the start step may already have created the tween; creating again
    // would kill it and begin anew.
    if (autoPlay && !tween()) create();
}

void TweenComponent::onEnable() {
    if (!autoPlay || !started()) return;
    if (Tween* t = tween())
        t->play();
    else
        create();
}

// Keeps the tween and its progress for onEnable(). Without autoPlay it stays paused until play()
// or restart() is called.
void TweenComponent::onDisable() {
    pause();
}

void TweenComponent::onDestroy() {
    // The getter and setter hold a plain pointer to the object, so the tween must not outlive it.
    kill();
}

}  // namespace salvo
