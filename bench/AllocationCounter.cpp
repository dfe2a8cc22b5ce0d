#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own allocator under the names it exports for programs that replace
// malloc. Every other allocation function of the C and C++ libraries (operator
// new and its aligned and nothrow forms, strdup, Qt's QArrayData) ends in one
// of the functions below.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pMemory, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void *__libc_valloc(std::size_t size);
void *__libc_pvalloc(std::size_t size);
void __libc_free(void *pMemory);
}

// The program is built with hidden visibility, and a replacement that is not
// exported is seen only by the executable itself: the shared libraries (Qt,
// Crypto++, protobuf) would go on calling glibc's own function uncounted.
#define DRAVO_EXPORTED_ALLOCATOR __attribute__((visibility("default")))

namespace {

std::atomic<std::uint64_t> allocations { 0 };

void countAllocation()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}

bool isPowerOfTwo(std::size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

} // namespace

std::uint64_t dravo::bench::allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {

DRAVO_EXPORTED_ALLOCATOR void *malloc(std::size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}

DRAVO_EXPORTED_ALLOCATOR void *calloc(std::size_t count, std::size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}

// Growing or shrinking a block may move it: counted as an allocation, as a
// vector's reallocation is. Freeing through realloc is not.
DRAVO_EXPORTED_ALLOCATOR void *realloc(void *pMemory, std::size_t size)
{
    if (pMemory == nullptr || size != 0)
        countAllocation();
    return __libc_realloc(pMemory, size);
}

DRAVO_EXPORTED_ALLOCATOR void *memalign(std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

DRAVO_EXPORTED_ALLOCATOR void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

DRAVO_EXPORTED_ALLOCATOR int posix_memalign(void **ppMemory, std::size_t alignment, std::size_t size)
{
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void *) != 0)
        return EINVAL;
    countAllocation();
    void *pMemory = __libc_memalign(alignment, size);
    if (pMemory == nullptr)
        return ENOMEM;
    *ppMemory = pMemory;
    return 0;
}

DRAVO_EXPORTED_ALLOCATOR void *valloc(std::size_t size)
{
    countAllocation();
    return __libc_valloc(size);
}

DRAVO_EXPORTED_ALLOCATOR void *pvalloc(std::size_t size)
{
    countAllocation();
    return __libc_pvalloc(size);
}

DRAVO_EXPORTED_ALLOCATOR void free(void *pMemory)
{
    __libc_free(pMemory);
}

} // extern "C"
