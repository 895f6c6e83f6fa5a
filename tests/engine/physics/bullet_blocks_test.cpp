// The physics library's small allocations come back from block lists; memory it took before the
// lists were in use goes back to the heap.
#include "engine/physics/bullet_blocks.hpp"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace salvo {
namespace {

TEST(BulletBlocks, FreedBlocksAreReusedWithoutTheHeapAndEarlierMemoryIsStillFreed) {
    void* before = btAlignedAlloc(48, 16);  // taken before the lists are in use (in this binary)
    ASSERT_NE(before, nullptr);
    std::memset(before, 0xab, 48);
    detail::useBulletBlocks();
    detail::useBulletBlocks();  // once per process, however often asked
    btAlignedFree(before);

    const std::vector<size_t> sizes = {1, 16, 31, 32, 33, 100, 255, 480, 511, 512, 513, 4096};
    std::vector<void*> blocks;
    for (size_t n : sizes) {
        void* p = btAlignedAlloc(static_cast<int>(n), 16);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n;
        std::memset(p, static_cast<int>(n & 0xff), n);  // the whole block is ours to write
        blocks.push_back(p);
    }
    for (void* p : blocks) btAlignedFree(p);

    // Warm now: the same sizes again take nothing more from the heap, large ones aside.
    uint64_t takes = detail::bulletHeapTakes();
    for (int round = 0; round < 3; ++round) {
        blocks.clear();
        for (size_t n : sizes)
            if (n <= 400) blocks.push_back(btAlignedAlloc(static_cast<int>(n), 16));
        for (void* p : blocks) btAlignedFree(p);
    }
    EXPECT_EQ(detail::bulletHeapTakes(), takes);
}

}  // namespace
}  // namespace salvo
