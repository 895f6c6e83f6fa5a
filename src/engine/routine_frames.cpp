// Coroutine frames of routines, kept for reuse by size class.
//
// The lists are per thread: a frame is allocated before its routine runs and knows no engine, and
// the engines of one process run on several threads (tests, the service thread's own work), so a
// shared list would need a lock on every routine started. A frame is freed on the thread that runs
// its engine, which is the one that made it; one freed elsewhere simply joins that thread's list.
#include <cstddef>
#include <new>
#include <vector>

#include "engine/routine.hpp"

namespace salvo {
namespace {

constexpr std::size_t kClassBytes = 64;    // frames are rounded up to this
constexpr std::size_t kClasses = 16;       // up to 1 KiB; larger frames use the heap directly
constexpr std::size_t kKeptPerClass = 64;  // beyond that, freed frames go back to the heap

// Set when the thread's lists are gone: a routine destroyed later in the thread's exit (by a
// static owner) goes straight back to the heap. Trivially destructible, so readable then.
thread_local bool listsGone = false;

struct FrameLists {
    std::vector<void*> free[kClasses];
    FrameLists() {
        for (auto& list : free) list.reserve(kKeptPerClass);  // a free never allocates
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
    if (c >= kClasses || listsGone) return ::operator new(size);
    std::vector<void*>& list = lists().free[c];
    if (list.empty()) return ::operator new((c + 1) * kClassBytes);
    void* p = list.back();
    list.pop_back();
    return p;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t c = classOf(size);
    if (c >= kClasses || listsGone) {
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
