#include "AllocatorState.h"

#include <malloc.h>

void dravo::bench::keepFreedMemoryInTheHeap()
{
    // Fixed thresholds also turn off glibc's sliding mmap threshold, which
    // otherwise moves with the sizes the earlier benchmarks freed.
    constexpr int Megabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 1024 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
}
