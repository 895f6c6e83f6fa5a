// Replaces the global allocation functions of the benchmark binary with counting ones.
#include "alloc_count.hpp"

#include "engine/physics/bullet_blocks.hpp"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Constant-initialised, so allocations made by other static initialisers can be counted before
// main() starts.
std::atomic<uint64_t> g_allocations{0};

// Where allocations come from, while tracing: fixed storage, so tracing allocates nothing itself.
constexpr int kTraceDepth = 14, kTraceSlots = 2048;
struct Site {
    void* frames[kTraceDepth];
    int depth;
};
Site g_sites[kTraceSlots];
// Counts claims, not filled slots: it can pass kTraceSlots, so readers clamp it.
std::atomic<int> g_siteCount{0};
std::atomic<bool> g_tracing{false};
// Set while this thread is inside backtrace(), which may allocate; the nested call then returns at
// once instead of recursing.
thread_local bool t_inTrace = false;

void noteSite() {
    if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace) return;
    // The atomic increment gives concurrent threads different slots; claim 2,049 gets index 2,048
    // and is dropped.
    int i = g_siteCount.fetch_add(1);
    if (i >= kTraceSlots) return;
    t_inTrace = true;
    g_sites[i].depth = backtrace(g_sites[i].frames, kTraceDepth);
    t_inTrace = false;
}

void* allocate(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    noteSite();
    // malloc(0) may return null, so a zero request takes one byte and null can only mean failure.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* allocateAligned(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t align = static_cast<std::size_t>(a);
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128, and zero becomes one full alignment below.
    std::size_t size = (n + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, size ? size : align)) return p;
    throw std::bad_alloc();
}
// The two libraries allocate through hooks of their own; these count there too.
void* libraryAlloc(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    noteSite();
    // Failure is returned as null, not thrown, as a C-style allocation hook does.
    return std::malloc(n ? n : 1);
}
void* detourAlloc(size_t n, dtAllocHint) {
    return libraryAlloc(n);
}
// Initialising this constant installs the hooks during static initialisation, so both libraries
// take and release their blocks through the matching pair from then on.
const bool g_hooked = [] {
    btAlignedAllocSetCustom(libraryAlloc, std::free);
    dtAllocSetCustom(detourAlloc, std::free);
    return true;
}();
}  // namespace

uint64_t salvo::bench::allocationCount() {
    // Once a physics world exists the library allocates through the game's block lists, which
    // count what they take from the heap.
    return g_allocations.load(std::memory_order_relaxed) + salvo::detail::bulletHeapTakes();
}

void salvo::bench::traceAllocations(bool on) {
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before the first traced allocation
    }
    g_tracing.store(on);
}

void salvo::bench::writeAllocationSites(std::FILE* out) {
    // Each frame as module+offset, for addr2line -f -C -e MODULE OFFSET.
    int n = out ? std::min(g_siteCount.load(), kTraceSlots) : 0;
    for (int i = 0; i < n; ++i) {
        std::fprintf(out, "site");
        // Frame 0 lies in the tracing code itself and says nothing about the caller.
        for (int f = 1; f < g_sites[i].depth; ++f) {
            Dl_info info{};
            void* pc = g_sites[i].frames[f];
            if (dladdr(pc, &info) && info.dli_fname) {
                const char* slash = std::strrchr(info.dli_fname, '/');
                // An address 0x5010 in a module loaded at 0x4000 is written as +0x1010, which
                // stays the same wherever the module is loaded.
                std::fprintf(out, " %s+0x%lx", slash ? slash + 1 : info.dli_fname,
                             reinterpret_cast<uintptr_t>(pc) - reinterpret_cast<uintptr_t>(info.dli_fbase));
            } else {
                std::fprintf(out, " %p", pc);
            }
        }
        std::fprintf(out, "\n");
    }
    // Reached for a null file too, which is how its sites are dropped. Tracing has to be off by
    // now, or threads could still be filling slots.
    g_siteCount = 0;
}

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
// The blocks come from malloc or aligned_alloc, and free() takes both, so the sized and aligned
// forms below need neither argument.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
