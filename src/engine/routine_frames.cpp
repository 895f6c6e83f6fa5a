// Coroutine frames of routines, kept for reuse by size class.
//
// The lists are per thread, not per engine: operator new gets only a size, before the routine
// exists, and Engine::current() is the last engine made, not necessarily the routine's. A list of
// the calling thread needs no lock and is right whichever engine the frame belongs to; a frame
// freed on another thread than the one that made it simply joins that thread's list.
#include <cstddef>
#include <new>
#include <vector>

#include "engine/routine.hpp"

// Under AddressSanitizer frames go straight to the heap, so a use of a finished routine's frame is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
#define SALVO_FRAME_LISTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SALVO_FRAME_LISTS 0
#endif
#endif
#ifndef SALVO_FRAME_LISTS
#define SALVO_FRAME_LISTS 1
#endif

namespace salvo {
namespace {

constexpr std::size_t kClassBytes = 64;    // frames are rounded up to this
constexpr std::size_t kClasses = 16;       // up to 1 KiB; larger frames use the heap directly
constexpr std::size_t kKeptPerClass = 64;  // beyond that, freed frames go back to the heap
// Frames made ready in each of the small classes when a thread starts its first routine: the
// routines a fight starts by the dozen (marks, effects, waits) then take no frame from the heap.
constexpr std::size_t kReadyClasses = 8;  // up to 512 bytes
constexpr std::size_t kReadyPerClass = 32;

// Set when the thread's lists are gone: a routine destroyed later in the thread's exit (by a
// static owner) goes straight back to the heap. Trivially destructible, so readable then.
thread_local bool listsGone = false;

struct FrameLists {
    std::vector<void*> free[kClasses];
    FrameLists() {
        for (auto& list : free) list.reserve(kKeptPerClass);  // a free never allocates
        for (std::size_t c = 0; c < kReadyClasses; ++c)
            for (std::size_t i = 0; i < kReadyPerClass; ++i)
                free[c].push_back(::operator new((c + 1) * kClassBytes));
    }
    ~FrameLists() {
        for (auto& list : free)
            for (void* p : list) ::operator delete(p);
        listsGone = true;
    }
};

FrameLists& lists() {
    thread_local FrameLists l;
    return l;
}

std::size_t classOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = classOf(size);
    if (!SALVO_FRAME_LISTS || c >= kClasses || listsGone) return ::operator new(size);
    std::vector<void*>& list = lists().free[c];
    if (list.empty()) return ::operator new((c + 1) * kClassBytes);
    void* p = list.back();
    list.pop_back();
    return p;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t c = classOf(size);
    if (!SALVO_FRAME_LISTS || c >= kClasses || listsGone) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& list = lists().free[c];
    if (list.size() >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    list.push_back(frame);
}

}  // namespace salvo
