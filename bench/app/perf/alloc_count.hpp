#pragma once
// Counts every allocation made through operator new in this benchmark binary (all threads), so a
// benchmark can report allocations per frame.
#include <cstdint>
#include <cstdio>

namespace salvo::bench {

uint64_t allocationCount();

// While on, each allocation's call stack is kept (the first 2,048); written as addresses
// relative to the binary, one line each, for addr2line (a null file drops them).
void traceAllocations(bool on);
void writeAllocationSites(std::FILE* out);

}  // namespace salvo::bench
