#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning Routine that
// co_awaits the waits below. It belongs to the component that started it and never outlives it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace salvo {

// Waits a routine can co_await.
struct WaitSeconds {  // game seconds: time scale 0 holds it
    float seconds;
};
struct WaitRealSeconds {  // unscaled seconds
    float seconds;
};
struct WaitEndOfFrame {};  // resumes after the late frame step of this frame
struct NextFrame {};       // resumes in the next frame, after the frame steps
struct WaitUntil {         // checked once a frame, from the next frame on
    std::function<bool()> condition;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, GameSeconds, RealSeconds, EndOfFrame, NextFrame, Until, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;  // duration as asked; the scheduler turns it into a deadline
    std::function<bool()> condition;
    class Routine* child = nullptr;
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from a free list by size class (routine_frames.cpp), so the routines a
        // mission starts in steady state reuse the memory of those that ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        template <class W>
        auto await_transform(W w);
        auto await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

  private:
    Handle h_;
};

namespace detail {
struct SetWait {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
// Holds the child routine's frame until the scheduler adopts it on suspension.
struct AwaitChild {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitState{WaitKind::Child, 0, {}, &child};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

template <class W>
auto Routine::promise_type::await_transform(W w) {
    WaitState s;
    if constexpr (std::is_same_v<W, WaitSeconds>) {
        s.kind = WaitKind::GameSeconds;
        s.seconds = w.seconds;
    } else if constexpr (std::is_same_v<W, WaitRealSeconds>) {
        s.kind = WaitKind::RealSeconds;
        s.seconds = w.seconds;
    } else if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
        s.kind = WaitKind::EndOfFrame;
    } else if constexpr (std::is_same_v<W, NextFrame>) {
        s.kind = WaitKind::NextFrame;
    } else if constexpr (std::is_same_v<W, WaitUntil>) {
        s.kind = WaitKind::Until;
        s.condition = std::move(w.condition);
    } else {
        static_assert(sizeof(W) == 0,
                      "a routine can wait on WaitSeconds, WaitRealSeconds, WaitEndOfFrame, "
                      "NextFrame, WaitUntil or another Routine");
    }
    return detail::SetWait{std::move(s)};
}

inline auto Routine::promise_type::await_transform(Routine&& child) {
    return detail::AwaitChild{std::move(child)};
}

}  // namespace salvo
