#pragma once
// Counts every allocation made through operator new in this benchmark binary (all threads), so a
// benchmark can report allocations per frame.
#include <cstdint>

namespace salvo::bench {

uint64_t allocationCount();

}  // namespace salvo::bench
