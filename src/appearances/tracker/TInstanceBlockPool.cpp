/*
 * Holds the slow path of the thread's block pool and the clean-up at thread end. The inline
 * deallocate comes here until m_IsKeeping is set, and again when a block would exceed the limit.
 */
#include "appearances/tracker/TInstanceBlockPool.h"

namespace dravo::appearances {

struct TInstanceBlockPool::TThreadRelease {
    ~TThreadRelease()
    {
        TThreadBlocks &blocks = threadBlocks();
        for (std::size_t sizeClass = 0; sizeClass < SizeClasses; ++sizeClass) {
            while (TKeptBlock *pBlock = blocks.m_Tops[sizeClass]) {
                blocks.m_Tops[sizeClass] = pBlock->m_pNext;
                pBlock->~TKeptBlock();
                ::operator delete(pBlock);
            }
            blocks.m_Counts[sizeClass] = 0;
        }
        blocks.m_KeptBytes = 0;
        blocks.m_IsKeeping = false;
        // With m_IsKeeping cleared, later frees reach keepOrFree, where this flag sends them to
        // the heap instead of onto stacks nobody would empty.
        blocks.m_IsReleased = true;
    }
};

void TInstanceBlockPool::keepOrFree(void *pBlock, std::size_t sizeClass) noexcept
{
    TThreadBlocks &blocks = threadBlocks();
    // Reaching the limit exactly is allowed: with 3,145,472 bytes kept, a 256-byte block still
    // fits.
    if (blocks.m_IsReleased || blocks.m_KeptBytes + blockSizeOf(sizeClass) > MaximumKeptBytes) {
        ::operator delete(pBlock);
        return;
    }
    // Made with the first block the thread keeps.
    static thread_local TThreadRelease t_Release;
    blocks.m_IsKeeping = true;
    keep(blocks, pBlock, sizeClass);
}

std::size_t TInstanceBlockPool::keptBytes() noexcept
{
    return threadBlocks().m_KeptBytes;
}

std::size_t TInstanceBlockPool::keptBlocks(std::size_t size) noexcept
{
    return size > LargestKeptSize ? 0 : threadBlocks().m_Counts[sizeClassOf(size)];
}

} // namespace dravo::appearances
