#include "engine/physics/bullet_blocks.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

// Under AddressSanitizer the library allocates from the heap, so misuse of its memory is caught.
#if defined(__SANITIZE_ADDRESS__)
#define SALVO_BULLET_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SALVO_BULLET_BLOCKS 0
#endif
#endif
#ifndef SALVO_BULLET_BLOCKS
#define SALVO_BULLET_BLOCKS 1
#endif

namespace salvo {
namespace {

constexpr std::size_t kClassBytes = 32;
constexpr std::size_t kClasses = 16;  // blocks up to 512 bytes; larger ones come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct Slab {
    char* begin;
    char* end;
    std::size_t cls;
};
struct FreeBlock {
    FreeBlock* next;
};

// One set for the process: the library's allocation hook is process-wide, and its objects may
// be freed on another thread than the one that made them.
struct Blocks {
    std::mutex lock;
    std::vector<Slab> slabs;  // sorted by begin; never given back, so memory stays flat
    FreeBlock* lists[kClasses] = {};
    std::atomic<uint64_t> heapTakes{0};
};

Blocks& blocks() {
    static Blocks* b = new Blocks;  // outlives every static owner of library objects
    return *b;
}

void carve(Blocks& b, std::size_t cls) {
    std::size_t size = (cls + 1) * kClassBytes;
    auto* mem = static_cast<char*>(std::malloc(kSlabBytes));
    if (!mem) return;
    b.heapTakes.fetch_add(1, std::memory_order_relaxed);
    Slab s{mem, mem + kSlabBytes, cls};
    b.slabs.insert(std::upper_bound(b.slabs.begin(), b.slabs.end(), s,
                                    [](const Slab& x, const Slab& y) { return x.begin < y.begin; }),
                   s);
    for (std::size_t off = 0; off + size <= kSlabBytes; off += size) {
        auto* f = reinterpret_cast<FreeBlock*>(mem + off);
        f->next = b.lists[cls];
        b.lists[cls] = f;
    }
}

void* blockAlloc(size_t n) {
    Blocks& b = blocks();
    std::size_t cls = (std::max<size_t>(n, 1) + kClassBytes - 1) / kClassBytes - 1;
    if (cls >= kClasses) {
        b.heapTakes.fetch_add(1, std::memory_order_relaxed);
        return std::malloc(n);
    }
    std::lock_guard<std::mutex> guard(b.lock);
    if (!b.lists[cls]) carve(b, cls);
    FreeBlock* f = b.lists[cls];
    if (!f) return nullptr;  // out of memory, as the heap would say
    b.lists[cls] = f->next;
    return f;
}

void blockFree(void* p) {
    if (!p) return;
    Blocks& b = blocks();
    {
        std::lock_guard<std::mutex> guard(b.lock);
        auto* c = static_cast<char*>(p);
        auto it = std::upper_bound(b.slabs.begin(), b.slabs.end(), c,
                                   [](const char* x, const Slab& s) { return x < s.begin; });
        if (it != b.slabs.begin() && c < std::prev(it)->end) {
            auto* f = static_cast<FreeBlock*>(p);
            f->next = b.lists[std::prev(it)->cls];
            b.lists[std::prev(it)->cls] = f;
            return;
        }
    }
    // A large block, or one the library took before the lists were in use.
    std::free(p);
}

}  // namespace

void detail::useBulletBlocks() {
    if (!SALVO_BULLET_BLOCKS) return;
    static std::once_flag once;
    std::call_once(once, [] {
        blocks();
        btAlignedAllocSetCustom(blockAlloc, blockFree);
    });
}

uint64_t detail::bulletHeapTakes() {
    return blocks().heapTakes.load(std::memory_order_relaxed);
}

}  // namespace salvo
