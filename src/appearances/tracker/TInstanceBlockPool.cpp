#include "appearances/tracker/TInstanceBlockPool.h"

#include "shared/sanitizers/AddressSanitizer.h"

#include <array>
#include <new>

namespace dravo::appearances {

namespace {

constexpr bool BlocksKept = !::shared::AddressSanitizerActive;

constexpr std::size_t SizeClasses = TInstanceBlockPool::LargestKeptSize / TInstanceBlockPool::SizeStep;

constexpr std::size_t sizeClassOf(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / TInstanceBlockPool::SizeStep;
}

constexpr std::size_t blockSizeOf(std::size_t sizeClass)
{
    return (sizeClass + 1) * TInstanceBlockPool::SizeStep;
}

struct TKeptBlock {
    TKeptBlock *m_pNext;
};

// Plain data, so that a thread reaches its stacks without an initialisation
// guard; whatever the thread still frees once its stacks are released goes
// straight back to the heap.
struct TThreadBlocks {
    std::array<TKeptBlock *, SizeClasses> m_Tops;
    std::array<std::size_t, SizeClasses> m_Counts;
    std::size_t m_KeptBytes;
    bool m_IsReleaseArranged;
    bool m_IsReleased;
};

thread_local TThreadBlocks t_Blocks {};

// Frees the thread's kept blocks as the thread ends; made with the first
// block the thread keeps.
struct TThreadBlocksRelease {
    ~TThreadBlocksRelease()
    {
        TThreadBlocks &blocks = t_Blocks;
        for (std::size_t sizeClass = 0; sizeClass < SizeClasses; ++sizeClass) {
            while (TKeptBlock *pBlock = blocks.m_Tops[sizeClass]) {
                blocks.m_Tops[sizeClass] = pBlock->m_pNext;
                pBlock->~TKeptBlock();
                ::operator delete(pBlock);
            }
            blocks.m_Counts[sizeClass] = 0;
        }
        blocks.m_KeptBytes = 0;
        blocks.m_IsReleased = true;
    }

    bool m_IsArranged = false;
};

thread_local TThreadBlocksRelease t_Release;

} // namespace

bool TInstanceBlockPool::keepsBlocks() noexcept
{
    return BlocksKept;
}

void *TInstanceBlockPool::allocate(std::size_t size)
{
    if (!BlocksKept || size > LargestKeptSize)
        return ::operator new(size);
    const std::size_t sizeClass = sizeClassOf(size);
    TThreadBlocks &blocks = t_Blocks;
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

void TInstanceBlockPool::deallocate(void *pBlock, std::size_t size) noexcept
{
    if (!BlocksKept || size > LargestKeptSize) {
        ::operator delete(pBlock);
        return;
    }
    const std::size_t sizeClass = sizeClassOf(size);
    const std::size_t blockSize = blockSizeOf(sizeClass);
    TThreadBlocks &blocks = t_Blocks;
    if (blocks.m_IsReleased || blocks.m_KeptBytes + blockSize > MaximumKeptBytes) {
        ::operator delete(pBlock);
        return;
    }
    if (!blocks.m_IsReleaseArranged) {
        t_Release.m_IsArranged = true;
        blocks.m_IsReleaseArranged = true;
    }
    blocks.m_Tops[sizeClass] = new (pBlock) TKeptBlock { blocks.m_Tops[sizeClass] };
    ++blocks.m_Counts[sizeClass];
    blocks.m_KeptBytes += blockSize;
}

std::size_t TInstanceBlockPool::keptBytes() noexcept
{
    return t_Blocks.m_KeptBytes;
}

std::size_t TInstanceBlockPool::keptBlocks(std::size_t size) noexcept
{
    return size > LargestKeptSize ? 0 : t_Blocks.m_Counts[sizeClassOf(size)];
}

} // namespace dravo::appearances
