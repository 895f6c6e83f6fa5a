#pragma once
// The physics library's small allocations, kept for reuse.
//
// Its broadphase frees and makes tree nodes whenever an object passes between its moving and
// still trees, and its solver and dispatcher make small records: in a fight that is a few heap
// allocations a frame. Blocks up to a few hundred bytes come from slabs and go back to lists
// by size, so those frames take nothing from the heap once the lists are warm.

#include <cstdint>

namespace salvo::detail {

// Routes the library's allocations through the block lists, once per process. Call before the
// library allocates anything (the physics world does, before it makes its own objects): memory
// the library took earlier is handed back to the heap, never to a list.
void useBulletBlocks();

// Heap allocations the block lists have made (slabs and large blocks), for allocation counts.
uint64_t bulletHeapTakes();

}  // namespace salvo::detail
