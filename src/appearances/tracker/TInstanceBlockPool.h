#pragma once

#include "shared/sanitizers/AddressSanitizer.h"

#include <array>
#include <cstddef>
#include <new>

namespace dravo::appearances {

// Keeps the blocks of ended instances (and of their animators) for the next
// ones the same thread makes: a map message ends and makes a thing for every
// object of a row of fields, and the heap's own free lists cost a quarter of
// applying it. One stack of blocks per size class (a step of 16 bytes, up to
// 256) and thread; a block ended on another thread than the one that made it
// joins that thread's stacks. A thread keeps at most MaximumKeptBytes and
// frees what it keeps when it ends. Under AddressSanitizer nothing is kept,
// so that a use of an ended instance is still caught.
//
// Taking and keeping a block are inline, where the size is known when
// compiling: every thing made and ended does one. Only a thread's first kept
// block and a block beyond its share leave them.
class TInstanceBlockPool {
public:
    static constexpr std::size_t SizeStep = 16;
    static constexpr std::size_t LargestKeptSize = 256;
    // A full map's worth of plain things (2,016 fields of about ten).
    static constexpr std::size_t MaximumKeptBytes = std::size_t { 3 } << 20;

    static constexpr bool keepsBlocks() noexcept { return !::shared::AddressSanitizerActive; }
    // Blocks are aligned as operator new aligns them.
    static void *allocate(std::size_t size);
    static void deallocate(void *pBlock, std::size_t size) noexcept;
    // What the calling thread keeps, of all sizes and of the size's class.
    static std::size_t keptBytes() noexcept;
    static std::size_t keptBlocks(std::size_t size) noexcept;

private:
    static constexpr std::size_t SizeClasses = LargestKeptSize / SizeStep;

    struct TKeptBlock {
        TKeptBlock *m_pNext;
    };

    // Plain data, so that a thread reaches its stacks without an
    // initialisation guard; whatever the thread still frees once its stacks
    // are released goes straight back to the heap.
    struct TThreadBlocks {
        std::array<TKeptBlock *, SizeClasses> m_Tops;
        std::array<std::size_t, SizeClasses> m_Counts;
        std::size_t m_KeptBytes;
        // From the first kept block, which arranges the release, to the
        // release.
        bool m_IsKeeping;
        bool m_IsReleased;
    };

    // Frees the thread's kept blocks as the thread ends.
    struct TThreadRelease;

    static constexpr std::size_t sizeClassOf(std::size_t size)
    {
        return size == 0 ? 0 : (size - 1) / SizeStep;
    }
    static constexpr std::size_t blockSizeOf(std::size_t sizeClass) { return (sizeClass + 1) * SizeStep; }
    static TThreadBlocks &threadBlocks() noexcept
    {
        static thread_local TThreadBlocks t_Blocks {};
        return t_Blocks;
    }
    static void keep(TThreadBlocks &blocks, void *pBlock, std::size_t sizeClass) noexcept
    {
        blocks.m_Tops[sizeClass] = new (pBlock) TKeptBlock { blocks.m_Tops[sizeClass] };
        ++blocks.m_Counts[sizeClass];
        blocks.m_KeptBytes += blockSizeOf(sizeClass);
    }
    // A block the thread does not keep yet or cannot keep any more.
    static void keepOrFree(void *pBlock, std::size_t sizeClass) noexcept;
};

inline void *TInstanceBlockPool::allocate(std::size_t size)
{
    if (!keepsBlocks() || size > LargestKeptSize)
        return ::operator new(size);
    const std::size_t sizeClass = sizeClassOf(size);
    TThreadBlocks &blocks = threadBlocks();
    if (TKeptBlock *pBlock = blocks.m_Tops[sizeClass]) {
        blocks.m_Tops[sizeClass] = pBlock->m_pNext;
        --blocks.m_Counts[sizeClass];
        blocks.m_KeptBytes -= blockSizeOf(sizeClass);
        pBlock->~TKeptBlock();
        return pBlock;
    }
    // Every block of a class has the class's size, so that any of them
    // serves any size of the class.
    return ::operator new(blockSizeOf(sizeClass));
}

inline void TInstanceBlockPool::deallocate(void *pBlock, std::size_t size) noexcept
{
    if (!keepsBlocks() || size > LargestKeptSize) {
        ::operator delete(pBlock);
        return;
    }
    const std::size_t sizeClass = sizeClassOf(size);
    TThreadBlocks &blocks = threadBlocks();
    if (!blocks.m_IsKeeping || blocks.m_KeptBytes + blockSizeOf(sizeClass) > MaximumKeptBytes) {
        keepOrFree(pBlock, sizeClass);
        return;
    }
    keep(blocks, pBlock, sizeClass);
}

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
