#pragma once

#include <cstddef>
#include <new>

namespace dravo::appearances {

// Keeps the blocks of ended instances (and of their animators) for the next
// ones the same thread makes: a map message ends and makes a thing for every
// object of a row of fields, and the heap's own free lists took a quarter of
// applying it. One stack of blocks per size class (a step of 16 bytes, up to
// 256) and thread; a block ended on another thread than the one that made it
// joins that thread's stacks. A thread keeps at most MaximumKeptBytes and
// frees what it keeps when it ends. Under AddressSanitizer nothing is kept,
// so that a use of an ended instance is still caught.
class TInstanceBlockPool {
public:
    static constexpr std::size_t SizeStep = 16;
    static constexpr std::size_t LargestKeptSize = 256;
    // A full map's worth of plain things (2,016 fields of about ten).
    static constexpr std::size_t MaximumKeptBytes = std::size_t { 3 } << 20;

    static bool keepsBlocks() noexcept;
    // Blocks are aligned as operator new aligns them.
    static void *allocate(std::size_t size);
    static void deallocate(void *pBlock, std::size_t size) noexcept;
    // What the calling thread keeps, of all sizes and of the size's class.
    static std::size_t keptBytes() noexcept;
    static std::size_t keptBlocks(std::size_t size) noexcept;
};

// Allocates like std::allocator, from the calling thread's kept blocks.
template<typename T>
class TInstanceBlockAllocator {
public:
    using value_type = T;

    TInstanceBlockAllocator() = default;
    template<typename U>
    TInstanceBlockAllocator(const TInstanceBlockAllocator<U> &)
    {
    }

    T *allocate(std::size_t count)
    {
        static_assert(
            alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "kept blocks have operator new's alignment");
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(TInstanceBlockPool::allocate(count * sizeof(T)));
    }
    void deallocate(T *pMemory, std::size_t count) noexcept
    {
        TInstanceBlockPool::deallocate(pMemory, count * sizeof(T));
    }

    template<typename U>
    bool operator==(const TInstanceBlockAllocator<U> &) const
    {
        return true;
    }
    template<typename U>
    bool operator!=(const TInstanceBlockAllocator<U> &) const
    {
        return false;
    }
};

} // namespace dravo::appearances
