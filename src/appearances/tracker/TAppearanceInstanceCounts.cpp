/*
 * Keeps the per-type counters in blocks of 256 ids, created when counter first needs them and
 * freed only by the destructor. Readers subtract m_Elsewhere from m_Counted, while fold moves the
 * former into the latter on the counting thread.
 */
#include "appearances/tracker/TAppearanceInstanceCounts.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::appearances {

TAppearanceInstanceCounts::~TAppearanceInstanceCounts()
{
    for (auto &blocks : m_Blocks) {
        for (std::atomic<TBlock *> &pBlock : blocks)
            delete pBlock.load(std::memory_order_relaxed);
    }
}

TAppearanceInstanceCounts::TCounter &TAppearanceInstanceCounts::counter(const TAppearanceType &type)
{
    if (TCounter *pCounter = findCounter(type))
        return *pCounter;
    const auto category = static_cast<std::size_t>(type.m_Category);
    // findCounter returns null for a bad category too, so it is caught here before it indexes
    // m_Blocks. A negative value turns into a huge size_t and fails the same test.
    if (category >= Categories)
        throw std::out_of_range("no instances are counted for the appearance category");
    // Id 700 lies in block 2 at position 188.
    std::atomic<TBlock *> &slot = m_Blocks[category][type.m_ID / IdsPerBlock];
    // Counters that start at zero; whichever thread publishes its block
    // first wins, the other drops its own.
    auto pBlock = new TBlock {};
    TBlock *pExpected = nullptr;
    // On failure pExpected receives the block already published, so all threads share one set of
    // counters.
    if (!slot.compare_exchange_strong(pExpected, pBlock, std::memory_order_acq_rel)) {
        delete pBlock;
        pBlock = pExpected;
    }
    return (*pBlock)[type.m_ID % IdsPerBlock];
}

std::uint32_t TAppearanceInstanceCounts::liveOf(const TCounter &counter)
{
    // Signed and 64 bits wide, as either step may go negative: 5 counted and -2 elsewhere give 7
    // live.
    const std::int64_t live = std::int64_t(counter.m_Counted.load(std::memory_order_relaxed)) -
        counter.m_Elsewhere.load(std::memory_order_relaxed);
    return live > 0 ? static_cast<std::uint32_t>(live) : 0;
}

std::uint32_t TAppearanceInstanceCounts::count(const TAppearanceType &type) const
{
    const TCounter *pCounter = findCounter(type);
    return pCounter ? liveOf(*pCounter) : 0;
}

TAppearanceInstanceCounts::TFold TAppearanceInstanceCounts::fold(TCounter &counter)
{
    TFold fold;
    fold.before = counter.m_Counted.load(std::memory_order_relaxed);
    fold.after = fold.before;
    // Reading and zeroing in one step loses no change another thread makes meanwhile.
    const std::int32_t elsewhere = counter.m_Elsewhere.exchange(0, std::memory_order_relaxed);
    if (elsewhere == 0)
        return fold;
    const std::int64_t after = std::int64_t(fold.before) - elsewhere;
    // With 2 counted and 3 ended elsewhere, after is -1: the count becomes 0 and belowZero is set.
    fold.belowZero = after < 0;
    fold.after = fold.belowZero ? 0 : static_cast<std::uint32_t>(after);
    counter.m_Counted.store(fold.after, std::memory_order_relaxed);
    return fold;
}

bool TAppearanceInstanceCounts::hasLiveInstances() const
{
    for (const auto &blocks : m_Blocks) {
        for (const std::atomic<TBlock *> &slot : blocks) {
            const TBlock *pBlock = slot.load(std::memory_order_acquire);
            if (pBlock && std::any_of(pBlock->begin(), pBlock->end(), [](const TCounter &counter) {
                    return liveOf(counter) != 0;
                }))
                return true;
        }
    }
    return false;
}

} // namespace dravo::appearances
