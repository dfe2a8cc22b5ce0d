#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations { 0 };

} // namespace

std::uint64_t dravo::bench::allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *pMemory = std::malloc(size == 0 ? 1 : size))
        return pMemory;
    throw std::bad_alloc();
}

void operator delete(void *pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void *pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
